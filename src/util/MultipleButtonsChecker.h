#pragma once
// Lets only one button of a screen be held at a time, and no tap count while
// the game is going to the background. Every screen with buttons holds one
// by value, registers its buttons once, and acts on a button event only
// when check() allows it and the event is an end:
//
//     if (!checker_.check(sender, type) || type != engine::TouchEventType::Ended) return;

#include "engine/core/EventListenerCustom.h"
#include "engine/core/RefPtr.h"
#include "engine/ui/Widget.h"

#include <vector>

namespace util {

class MultipleButtonsChecker {
public:
    MultipleButtonsChecker();
    ~MultipleButtonsChecker();
    MultipleButtonsChecker(const MultipleButtonsChecker&) = delete;
    MultipleButtonsChecker& operator=(const MultipleButtonsChecker&) = delete;

    // The buttons are not owned; they live as long as the screen.
    void regist(engine::Widget* button);
    // Whether the caller may act on this event of `sender`.
    bool check(engine::Widget* sender, engine::TouchEventType type);
    // Touch handling (not the look) of every registered button but `button`.
    void setEnabledOtherButtons(engine::Widget* button, bool enabled);

    bool isInBackground() const { return inBackground_; }

private:
    std::vector<engine::Widget*> buttons_;
    engine::Widget* heldButton_ = nullptr;
    bool inBackground_ = false;
    engine::RefPtr<engine::EventListenerCustom> backgroundListener_;
    engine::RefPtr<engine::EventListenerCustom> foregroundListener_;
};

} // namespace util
