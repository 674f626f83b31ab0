#include "util/ButtonRouting.h"

#include <utility>

namespace util {

void routeButton(MultipleButtonsChecker& checker, engine::Widget* button, std::function<void()> action,
                 std::function<bool()> allowed) {
    if (button == nullptr) return;
    checker.regist(button);
    button->addTouchEventListener([&checker, action = std::move(action), allowed = std::move(allowed)](
                                      engine::Widget* sender, engine::TouchEventType type) {
        const bool accepted = checker.check(sender, type);
        if (!accepted || type != engine::TouchEventType::Ended) return;
        if (allowed && !allowed()) return;
        action();
    });
}

} // namespace util
