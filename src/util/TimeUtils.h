#pragma once

#include <cstdint>

namespace util {

// Number of UTC midnights between past and now (seconds since the Unix
// epoch); 0 when past lies after now.
int getElapsedDays(std::int64_t now, std::int64_t past);

} // namespace util
