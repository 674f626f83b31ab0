#pragma once
// Calendar arithmetic on the timestamps the game stores: how many days lie
// between the previous start and this one (the restart-days figure of the
// launch record), counted in whole UTC days whatever the player's time zone.

#include <cstdint>

namespace util {

// Number of UTC midnights between past and now (seconds since the Unix
// epoch); 0 when past lies after now.
int getElapsedDays(std::int64_t now, std::int64_t past);

} // namespace util
