#include "util/TimeUtils.h"

#include <algorithm>

namespace util {

int getElapsedDays(std::int32_t now, std::int32_t past) {
    constexpr std::int32_t kSecondsPerDay = 86400;
    const std::int32_t from = std::min(past, now);
    return now / kSecondsPerDay - from / kSecondsPerDay;
}

} // namespace util
