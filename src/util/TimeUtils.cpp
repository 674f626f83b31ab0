/*
 * Divides each timestamp into whole days before subtracting, so one second from 86399 to 86400
 * already counts as a day.
 */
#include "util/TimeUtils.h"

#include <algorithm>
#include <limits>

namespace util {

int getElapsedDays(std::int64_t now, std::int64_t past) {
    constexpr std::int64_t kSecondsPerDay = 86400;
    const std::int64_t from = std::min(past, now);
    const std::int64_t days = now / kSecondsPerDay - from / kSecondsPerDay;
    return static_cast<int>(std::min<std::int64_t>(days, std::numeric_limits<int>::max()));
}

} // namespace util
