#include "util/ScreenButtons.h"

#include <utility>

namespace util {

void ScreenButtons::route(engine::Widget* button, std::function<void()> action) {
    if (button == nullptr) return;
    checker_.regist(button);
    routeArea(button, std::move(action));
}

void ScreenButtons::routeArea(engine::Widget* area, std::function<void()> action) {
    if (area == nullptr) return;
    area->addTouchEventListener([this, action = std::move(action)](engine::Widget* sender, engine::TouchEventType type) {
        const bool accepted = checker_.check(sender, type);
        if (!accepted || type != engine::TouchEventType::Ended) return;
        if (open_ && !open_()) return;
        action();
    });
}

} // namespace util
