#pragma once
// The one way a screen's buttons act. Each screen, menu and dialog holds one
// ScreenButtons and routes every button and touch area through it: one
// button of the screen held at a time, none acting while the game goes to
// the background, and none while the screen's gate (a closing dialog, a
// menu whose buttons the main UI has disabled) is shut.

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

private:
    MultipleButtonsChecker checker_;
    std::function<bool()> open_;
};

} // namespace util
