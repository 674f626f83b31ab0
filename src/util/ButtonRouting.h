#pragma once
// The one way a screen's button acts: on a release that the screen's
// checker accepts, and (for the main UI's menus) only while the menu's
// buttons are enabled.

#include "util/MultipleButtonsChecker.h"

#include "engine/ui/Widget.h"

#include <functional>

namespace util {

// Registers `button` with the checker and runs `action` on its accepted
// releases while `allowed` (when given) says yes. The checker sees every
// event even while not allowed, so a press that began before the buttons
// were disabled still releases the other buttons when it ends. A null
// button is ignored (its lookup has already been logged).
void routeButton(MultipleButtonsChecker& checker, engine::Widget* button, std::function<void()> action,
                 std::function<bool()> allowed = {});

// As routeButton, for a touch area the screen switches on and off itself:
// it is not registered, since the checker switches every registered button
// off while another is held and back on at the release.
void routeTouchArea(MultipleButtonsChecker& checker, engine::Widget* area, std::function<void()> action,
                    std::function<bool()> allowed = {});

} // namespace util
