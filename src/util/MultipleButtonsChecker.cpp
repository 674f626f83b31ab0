/*
 * Tracks the one button being held and switches off touch on the other registered buttons until it
 * is let go. Engine events for entering background and foreground set a flag that makes check()
 * refuse events meanwhile.
 */
#include "util/MultipleButtonsChecker.h"

#include "common/Common.h"

#include "engine/core/Director.h"

namespace util {
namespace {

engine::EventDispatcher& dispatcher() { return engine::Director::instance().getEventDispatcher(); }

} // namespace

// Both listeners capture this object, so they are retained here for the destructor to unregister
// by pointer; the object must stay at one address.
MultipleButtonsChecker::MultipleButtonsChecker()
    : backgroundListener_(engine::retained(dispatcher().addCustomEventListener(
          Common::getEnterBackgroundEventName(), [this](engine::EventCustom*) { inBackground_ = true; }))),
      foregroundListener_(engine::retained(dispatcher().addCustomEventListener(
          Common::getEnterForegroundEventName(), [this](engine::EventCustom*) { inBackground_ = false; }))) {}

MultipleButtonsChecker::~MultipleButtonsChecker() {
    dispatcher().removeEventListener(backgroundListener_.get());
    dispatcher().removeEventListener(foregroundListener_.get());
}

void MultipleButtonsChecker::regist(engine::Widget* button) { buttons_.push_back(button); }

bool MultipleButtonsChecker::check(engine::Widget* sender, engine::TouchEventType type) {
    switch (type) {
    case engine::TouchEventType::Ended:
    case engine::TouchEventType::Canceled:
        // An end from a widget that is not the held one is refused and changes nothing. If A is
        // held and B ends, A stays held and B stays off.
        if (sender != heldButton_) return false;
        setEnabledOtherButtons(sender, true);
        heldButton_ = nullptr;
        break;
    case engine::TouchEventType::Began:
        if (heldButton_) return false;
        setEnabledOtherButtons(sender, false);
        heldButton_ = sender;
        break;
    case engine::TouchEventType::Moved: return false;
    }
    // Tested after the bookkeeping, so a release or cancel in the background still frees the other
    // buttons. Began and Canceled can also give true, which is why callers test for Ended
    // themselves.
    return !inBackground_;
}

void MultipleButtonsChecker::setEnabledOtherButtons(engine::Widget* button, bool enabled) {
    for (engine::Widget* other : buttons_) {
        if (other != button) other->setTouchEnabled(enabled);
    }
}

} // namespace util
