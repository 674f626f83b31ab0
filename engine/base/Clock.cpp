/*
 * Answers every request for the time from one shared state, which either passes the system clock
 * through or holds a number moved by hand. useManual must come before advance or set, which
 * otherwise change nothing.
 */
#include "engine/base/Clock.h"

#include "engine/base/Log.h"

#include <chrono>
#include <cmath>

namespace engine {
namespace {

struct ClockState {
    bool manual = false;
    double manualNow = 0.0;
};

ClockState& state() {
    // Built on first use, so it is ready even for calls during static initialisation.
    static ClockState s;
    return s;
}

} // namespace

double Clock::now() {
    if (state().manual) {
        return state().manualNow;
    }
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(since).count();
}

// floor rather than a plain cast, so times before the epoch round down too: -0.5 gives -1.
std::int64_t Clock::nowSeconds() { return static_cast<std::int64_t>(std::floor(now())); }

void Clock::useManual(double startSeconds) {
    state().manual = true;
    state().manualNow = startSeconds;
}

void Clock::useWall() { state().manual = false; }

bool Clock::isManual() { return state().manual; }

void Clock::advance(double seconds) {
    if (!state().manual) {
        logWarning("Clock::advance ignored: the wall clock is running");
        return;
    }
    state().manualNow += seconds;
}

void Clock::set(double seconds) {
    if (!state().manual) {
        logWarning("Clock::set ignored: the wall clock is running");
        return;
    }
    state().manualNow = seconds;
}

} // namespace engine
