#pragma once
// When the window loop runs a game frame and when it shows one. An idle game
// stays open for hours, so a frame is shown only when its picture differs
// from the one on screen, and game frames come only as often as what is on
// screen needs: 60 a second while the player touches the game, 30 (the
// cats' animation rate) otherwise, 5 while another window has the focus.
// The game clock is unaffected: each game frame advances by the time that
// really passed. Fed with events and picture fingerprints, it decides
// nothing by itself, so tests drive it with made-up inputs.

#include <SDL_events.h>

#include <cstdint>
#include <optional>

namespace host {

class FramePacer {
public:
    static constexpr double kTouchingInterval = 1.0 / 60.0;
    static constexpr double kFocusedInterval = 1.0 / 30.0;
    static constexpr double kUnfocusedInterval = 1.0 / 5.0;
    // Input keeps the fast pace this long after it stops (flights, effects).
    static constexpr double kInputLinger = 1.0;

    // A window event or input, seen at `now` (seconds).
    void observe(const SDL_Event& event, double now);
    void setFocused(bool focused) { focused_ = focused; }
    bool isFocused() const { return focused_; }

    // Time between game frames at `now`.
    double frameInterval(double now) const;
    // Seconds from `now` until the next game frame, given when the last
    // one started (0: due now).
    double secondsUntilNextFrame(double now, double lastFrameStart) const;

    // After a game frame: whether the picture with this fingerprint must be
    // shown. Remembers it as shown when it must.
    bool shouldPresent(std::uint64_t fingerprint);
    // The window lost its picture (exposed, resized) and has not been shown one since.
    bool pictureLost() const { return mustRedraw_; }

private:
    bool focused_ = true;
    bool mustRedraw_ = true;  // the window lost its picture (exposed, resized)
    std::optional<double> lastInput_;
    std::optional<std::uint64_t> shown_;
};

} // namespace host
