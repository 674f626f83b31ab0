#pragma once
// The one way a screen's buttons act. Each screen, menu and dialog holds one
// ScreenButtons and routes every button and touch area through it: one
// button of the screen held at a time, none acting while the game goes to
// the background, and none while the screen's gate (a closing dialog, a
// menu whose buttons the main UI has disabled) is shut. Every button and
// area routed here takes the keyboard focus (engine/ui/KeyboardFocus.h).

#include "util/MultipleButtonsChecker.h"

#include "engine/ui/Widget.h"

#include <functional>

namespace util {

class ScreenButtons {
public:
    // `open` (when given) says whether a release may act now.
    explicit ScreenButtons(std::function<bool()> open = {}) : open_(std::move(open)) {}

    // Registers `button` with the checker and runs `action` on its accepted
    // releases while the gate is open. The checker sees every event even
    // while the gate is shut, so a press that began before still releases
    // the other buttons when it ends. A null button is ignored (its lookup
    // has already been logged).
    void route(engine::Widget* button, std::function<void()> action);
    // As route, for a touch area the screen switches on and off itself: it
    // is not registered, since the checker switches every registered button
    // off while another is held and back on at the release.
    void routeArea(engine::Widget* area, std::function<void()> action);
    // As route, for a button that may be held (Level up, Make): a tap acts
    // once on its release; held, it acts after kHoldDelay and then again and
    // again, each wait kHoldSpeedUp of the one before down to kFastestRepeat,
    // until the finger lifts or leaves (the action itself says no when the
    // balance is gone). A release after repeats adds none.
    static constexpr float kHoldDelay = 0.5f;
    static constexpr float kFirstRepeat = 0.3f;
    static constexpr float kHoldSpeedUp = 0.8f;
    static constexpr float kFastestRepeat = 0.05f;
    void routeHeld(engine::Widget* button, std::function<void()> action);
    // The button the keyboard focus goes to when the screen comes on top
    // (OK, the first answer); without one, the first in reading order.
    static void preferForFocus(engine::Widget* button) {
        if (button != nullptr) button->setPreferredFocus(true);
    }

private:
    void repeatAfter(engine::Widget* button, float wait, const std::function<void()>& action);

    MultipleButtonsChecker checker_;
    int repeats_ = 0;  // of the button held now
    std::function<bool()> open_;
};

} // namespace util
