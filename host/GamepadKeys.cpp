/*
 * Translates pad events into key actions, using the times given by the caller. button and axis
 * record what is held and return what acts at once; tick, called regularly, adds the repeats and
 * the hold that time alone brings. The d-pad and the stick repeat independently, each in its own
 * slot, and releaseAll puts everything back to the starting state.
 */
#include "host/GamepadKeys.h"

#include <cstdlib>

namespace host {
namespace {

using Action = GamepadKeys::Action;

std::optional<HostKey> dpadKey(SDL_GameControllerButton button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return HostKey::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return HostKey::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return HostKey::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return HostKey::Right;
    default: return std::nullopt;
    }
}

// The buttons that act once, when pressed.
std::optional<HostKey> buttonKey(SDL_GameControllerButton button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_B: return HostKey::Back;
    case SDL_CONTROLLER_BUTTON_START: return HostKey::Number4;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return HostKey::PreviousTab;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return HostKey::NextTab;
    default: return std::nullopt;
    }
}

// Widened to int because -32768 has the magnitude 32768, which Sint16 cannot hold.
int magnitude(Sint16 value) { return std::abs(static_cast<int>(value)); }

// The way the stick points along its larger axis (SDL's y grows downwards).
std::optional<HostKey> stickWay(Sint16 x, Sint16 y, int threshold) {
    // A tie goes to the horizontal axis. With x = 20000 and y = -9000 the way is Right at either
    // threshold; a stick in the middle gives nothing, as 0 is below both.
    if (magnitude(x) >= magnitude(y)) {
        if (magnitude(x) < threshold) return std::nullopt;
        return x > 0 ? HostKey::Right : HostKey::Left;
    }
    if (magnitude(y) < threshold) return std::nullopt;
    return y > 0 ? HostKey::Down : HostKey::Up;
}

} // namespace

std::vector<Action> GamepadKeys::button(SDL_GameControllerButton button, bool down, double now) {
    std::vector<Action> actions;
    if (const auto way = dpadKey(button)) {
        if (down) {
            // A new direction replaces the one held, so releasing the older button later does not
            // match and leaves the newer one repeating.
            dpad_ = startRepeat(*way, now);
            actions.push_back({Action::Kind::Press, *way});
        } else if (dpad_ && dpad_->key == *way) {
            dpad_.reset();
        }
        return actions;
    }
    if (button == SDL_CONTROLLER_BUTTON_A) {
        if (down) {
            pressDownAt_ = now;
            pressHeld_ = false;
        } else if (pressDownAt_) {
            // tick sets pressHeld_, so this release ends a hold already reported or else counts as
            // one press. A release with no recorded down, as after releaseAll, gives nothing.
            actions.push_back({pressHeld_ ? Action::Kind::LetGo : Action::Kind::Press, HostKey::Enter});
            pressDownAt_.reset();
            pressHeld_ = false;
        }
        return actions;
    }
    if (const auto key = buttonKey(button); key && down) actions.push_back({Action::Kind::Press, *key});
    return actions;
}

std::vector<Action> GamepadKeys::axis(SDL_GameControllerAxis axis, Sint16 value, double now) {
    std::vector<Action> actions;
    // Each event carries one axis; the other keeps its last value, so the way is judged from both.
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) stickX_ = value;
    else if (axis == SDL_CONTROLLER_AXIS_LEFTY) stickY_ = value;
    else return actions;
    pointStick(now, actions);
    return actions;
}

void GamepadKeys::pointStick(double now, std::vector<Action>& actions) {
    // Pointing a way, the stick keeps it until it comes back to the middle.
    if (stick_ && stickWay(stickX_, stickY_, kReleasedAt) == stick_->key) return;
    // Held Right at x = 20000, a fall to 10000 returned above; at 8000 the way is gone, and
    // neither axis reaches kPushedAt, so the repeat stops. A larger push along another way starts
    // that one at once.
    const auto way = stickWay(stickX_, stickY_, kPushedAt);
    if (!way) {
        stick_.reset();
        return;
    }
    stick_ = startRepeat(*way, now);
    actions.push_back({Action::Kind::Press, *way});
}

void GamepadKeys::repeatDue(std::optional<Repeating>& held, double now, std::vector<Action>& actions) {
    if (!held || now < held->nextAt) return;
    actions.push_back({Action::Kind::Press, held->key});
    // Counting from the due time keeps the pace even: pressed at 2.0, it repeats at 2.4 and is
    // next due at 2.525, even if the tick came at 2.41.
    held->nextAt += kRepeatInterval;
    // Late (a slow frame): one repeat, and the pace starts again from now.
    if (held->nextAt <= now) held->nextAt = now + kRepeatInterval;
}

std::vector<Action> GamepadKeys::tick(double now) {
    std::vector<Action> actions;
    repeatDue(dpad_, now, actions);
    repeatDue(stick_, now, actions);
    if (pressDownAt_ && !pressHeld_ && now - *pressDownAt_ >= kHoldDelay) {
        pressHeld_ = true;
        actions.push_back({Action::Kind::Hold, HostKey::Enter});
    }
    return actions;
}

std::vector<Action> GamepadKeys::releaseAll() {
    std::vector<Action> actions;
    // Must come before the reset, which clears pressHeld_; otherwise a hold would never be let go.
    if (pressHeld_) actions.push_back({Action::Kind::LetGo, HostKey::Enter});
    *this = GamepadKeys{};
    return actions;
}

} // namespace host
