/*
 * Ties a widget's touch events to an action through three gates in order: the shared checker, the
 * event being an end, and the optional permission.
 */
#include "util/ButtonRouting.h"

#include <utility>

namespace util {

void routeButton(MultipleButtonsChecker& checker, engine::Widget* button, std::function<void()> action,
                 std::function<bool()> allowed) {
    if (button == nullptr) return;
    checker.regist(button);
    routeTouchArea(checker, button, std::move(action), std::move(allowed));
}

void routeTouchArea(MultipleButtonsChecker& checker, engine::Widget* area, std::function<void()> action,
                    std::function<bool()> allowed) {
    if (area == nullptr) return;
    // The checker is captured by reference, so it has to outlive this listener.
    area->addTouchEventListener([&checker, action = std::move(action), allowed = std::move(allowed)](
                                    engine::Widget* sender, engine::TouchEventType type) {
        // Asked before the other tests because check() also records presses and cancels, which
        // have to reach it even when no action follows.
        const bool accepted = checker.check(sender, type);
        if (!accepted || type != engine::TouchEventType::Ended) return;
        if (allowed && !allowed()) return;
        action();
    });
}

} // namespace util
