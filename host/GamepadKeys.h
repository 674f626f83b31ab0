#pragma once
// A game pad's buttons and left stick as the game's keys (SDL's game
// controller names, which every known pad is mapped to): the d-pad and the
// stick move the focus as the arrow keys do, A presses as Enter does (on the
// cat, held, it taps on at a finger's pace), B is back (Escape), Start opens
// the notebook (the 4 key), the shoulder buttons choose the tab before and
// after. Pure: events and times in, keys out, so a table of pad events tests
// it without a pad.
//
// A direction acts at once and, held, again after kRepeatDelay and then
// every kRepeatInterval, as a keyboard repeats a held arrow. The stick
// points a way once pushed past kPushedAt (half way) along its larger axis,
// and keeps pointing until it comes back inside kReleasedAt (a quarter): the
// dead zone, with room between the two so a stick resting near the edge
// does not flicker. A acts on its release, as keys do; held kHoldDelay it is
// held instead (its release then lets go).

#include "host/HostKeys.h"

#include <SDL_gamecontroller.h>

#include <optional>
#include <vector>

namespace host {

class GamepadKeys {
public:
    static constexpr Sint16 kPushedAt = 16384;
    static constexpr Sint16 kReleasedAt = 8192;
    static constexpr double kRepeatDelay = 0.4;
    static constexpr double kRepeatInterval = 0.125;
    static constexpr double kHoldDelay = 0.4;

    struct Action {
        enum class Kind { Press, Hold, LetGo };
        Kind kind;
        HostKey key;
        bool operator==(const Action&) const = default;
    };

    // Times in seconds on one clock (SDL's event timestamps).
    std::vector<Action> button(SDL_GameControllerButton button, bool down, double now);
    std::vector<Action> axis(SDL_GameControllerAxis axis, Sint16 value, double now);
    // Repeats and holds that fell due by `now`.
    std::vector<Action> tick(double now);
    // The pad went away (or the window lost the focus): nothing is held any
    // more; a hold under way lets go.
    std::vector<Action> releaseAll();

private:
    struct Repeating {
        HostKey key;
        double nextAt;
    };
    static Repeating startRepeat(HostKey key, double now) { return {key, now + kRepeatDelay}; }
    void pointStick(double now, std::vector<Action>& actions);
    static void repeatDue(std::optional<Repeating>& held, double now, std::vector<Action>& actions);

    std::optional<Repeating> dpad_;
    std::optional<Repeating> stick_;
    Sint16 stickX_ = 0;
    Sint16 stickY_ = 0;
    std::optional<double> pressDownAt_;  // A, since then
    bool pressHeld_ = false;
};

} // namespace host
