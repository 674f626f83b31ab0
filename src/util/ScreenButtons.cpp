/*
 * Passes widget touch events through the shared checker, then the open_ gate, before running a
 * button's action. Plain buttons act on release; held ones act from a timer that reschedules
 * itself under one key on the button, with repeats_ telling the release whether the timer has
 * already fired.
 */
#include "util/ScreenButtons.h"

#include <algorithm>
#include <utility>

namespace util {

void ScreenButtons::route(engine::Widget* button, std::function<void()> action) {
    if (button == nullptr) return;
    checker_.regist(button);
    routeArea(button, std::move(action));
}

void ScreenButtons::routeArea(engine::Widget* area, std::function<void()> action) {
    if (area == nullptr) return;
    area->setKeyboardFocusable(true);
    area->addTouchEventListener([this, action = std::move(action)](engine::Widget* sender, engine::TouchEventType type) {
        // Runs before any early return, because the checker must see every event type, not just
        // releases.
        const bool accepted = checker_.check(sender, type);
        if (!accepted || type != engine::TouchEventType::Ended) return;
        if (open_ && !open_()) return;
        action();
    });
}

namespace {
constexpr const char* kHoldKey = "ScreenButtons.hold";
} // namespace

void ScreenButtons::routeHeld(engine::Widget* button, std::function<void()> action) {
    if (button == nullptr) return;
    checker_.regist(button);
    button->addTouchEventListener([this, action = std::move(action)](engine::Widget* sender, engine::TouchEventType type) {
        const bool accepted = checker_.check(sender, type);
        if (!accepted) return;
        switch (type) {
        case engine::TouchEventType::Began:
            repeats_ = 0;
            sender->scheduleOnce([this, sender, action](float) { repeatAfter(sender, kFirstRepeat, action); },
                                 kHoldDelay, kHoldKey);
            break;
        case engine::TouchEventType::Ended:
            sender->unschedule(kHoldKey);
            // A count of zero means the hold delay never elapsed, so this release is a tap.
            if (repeats_ == 0 && (!open_ || open_())) action();
            break;
        case engine::TouchEventType::Canceled: sender->unschedule(kHoldKey); break;
        case engine::TouchEventType::Moved: break;
        }
    });
}

// One repeat now, the next one a little sooner.
void ScreenButtons::repeatAfter(engine::Widget* button, float wait, const std::function<void()>& action) {
    ++repeats_;
    if (!open_ || open_()) action();
    // Holding acts at 0.5 s, then after waits of 0.3, 0.24 and 0.192 s, shrinking until 0.05 s.
    const float next = std::max(kFastestRepeat, wait * kHoldSpeedUp);
    button->scheduleOnce([this, button, next, action](float) { repeatAfter(button, next, action); }, wait,
                         kHoldKey);
}

} // namespace util
