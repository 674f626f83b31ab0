#pragma once
// Every "now" of the game. The wall clock by default; tests and headless runs
// switch to a manual clock that only moves when told to, so that "three hours
// away" takes no time at all.

#include <cstdint>

namespace engine {

class Clock {
public:
    // Seconds since the Unix epoch, with fractions.
    static double now();
    // Whole seconds since the Unix epoch (the calendar times of the game).
    static std::int64_t nowSeconds();

    static void useManual(double startSeconds);
    static void useWall();
    static bool isManual();

    // Manual clock only; ignored (with a log line) on the wall clock.
    static void advance(double seconds);
    static void set(double seconds);
};

} // namespace engine
