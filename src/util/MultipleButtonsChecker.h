#pragma once
// Lets only one button of a screen be held at a time, and no tap count while
// the game is going to the background. Screens do not use it directly: each
// holds a util::ScreenButtons, which owns one checker and routes every
// button of the screen through it.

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
