/*
 * Covers two button helpers: a checker that lets one button of a registered group be held at a
 * time, and a function that gives a whole node tree the pressed look. The checker's answer tells
 * the caller whether to act on a touch event, and while one button is held the others are switched
 * off. It learns of background and foreground through custom events on the director's dispatcher,
 * which the fixture sends itself.
 */
#include "util/ButtonAnimation.h"
#include "util/MultipleButtonsChecker.h"

#include "common/Common.h"

#include "engine/core/Director.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

namespace {

using engine::TouchEventType;
using util::MultipleButtonsChecker;

class MultipleButtonsCheckerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before the checker is built, so that the checker listens on the
        // dispatcher the test goes on to use.
        engine::Director::instance().reset();
        checker = std::make_unique<MultipleButtonsChecker>();
        for (auto& button : buttons) {
            button = engine::Button::create();
            button->setTouchEnabled(true);
            checker->regist(button.get());
        }
    }
    void TearDown() override {
        // The checker goes first, while the dispatcher it listens on is still as the test left it.
        checker.reset();
        engine::Director::instance().reset();
    }
    void dispatch(const std::string& name) { engine::Director::instance().getEventDispatcher().dispatchCustomEvent(name); }
    bool touchable(int i) const { return buttons[i]->isTouchEnabled(); }

    engine::RefPtr<engine::Button> buttons[3];
    std::unique_ptr<MultipleButtonsChecker> checker;
};

TEST_F(MultipleButtonsCheckerTest, OnlyTheFirstHeldButtonActsOnItsRelease) {
    auto* first = buttons[0].get();
    auto* second = buttons[1].get();
    EXPECT_TRUE(checker->check(first, TouchEventType::Began));
    EXPECT_FALSE(touchable(1));
    EXPECT_FALSE(touchable(2));
    EXPECT_TRUE(touchable(0));

    // The event is passed straight to the checker, so the refusal rests on its own record of the
    // held button and not on the touch flag.
    EXPECT_FALSE(checker->check(second, TouchEventType::Began)) << "a second finger is refused";
    EXPECT_FALSE(checker->check(first, TouchEventType::Moved)) << "a move never acts";
    EXPECT_FALSE(checker->check(second, TouchEventType::Ended));
    EXPECT_FALSE(touchable(1)) << "the refused release changes nothing";

    EXPECT_TRUE(checker->check(first, TouchEventType::Ended));
    EXPECT_TRUE(touchable(1));
    EXPECT_TRUE(touchable(2));
    EXPECT_TRUE(checker->check(second, TouchEventType::Began)) << "free again";
}

TEST_F(MultipleButtonsCheckerTest, ACancelledPressReleasesTheOthers) {
    EXPECT_TRUE(checker->check(buttons[2].get(), TouchEventType::Began));
    // A cancel by the holder is answered with true as well, so a caller must look at the event
    // type before it treats true as a click.
    EXPECT_TRUE(checker->check(buttons[2].get(), TouchEventType::Canceled));
    EXPECT_TRUE(touchable(0));
    EXPECT_TRUE(checker->check(buttons[0].get(), TouchEventType::Began));
}

TEST_F(MultipleButtonsCheckerTest, NothingActsWhileTheGameIsInTheBackground) {
    struct Case {
        bool foregroundBeforeRelease;
        bool acts;
    };
    // Both rounds use the same checker. With {false, false} the release arrives in the background
    // and is refused; with {true, true} the foreground event comes first and the release acts.
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.foregroundBeforeRelease);
        EXPECT_TRUE(checker->check(buttons[0].get(), TouchEventType::Began));
        dispatch(Common::getEnterBackgroundEventName());
        EXPECT_TRUE(checker->isInBackground());
        if (c.foregroundBeforeRelease) dispatch(Common::getEnterForegroundEventName());
        EXPECT_EQ(checker->check(buttons[0].get(), TouchEventType::Ended), c.acts);
        EXPECT_TRUE(touchable(1)) << "the release frees the other buttons either way";
        // Brings the first round back to the foreground too, or the second press would be refused.
        dispatch(Common::getEnterForegroundEventName());
    }
}

TEST_F(MultipleButtonsCheckerTest, AGoneCheckerNoLongerListens) {
    checker.reset();
    dispatch(Common::getEnterBackgroundEventName()); // must not touch the destroyed checker
    // A new checker starts in the foreground: it does not pick up an event sent before it existed.
    MultipleButtonsChecker fresh;
    EXPECT_FALSE(fresh.isInBackground());
}

TEST(ButtonAnimationTest, EveryButtonOfTheTreeGetsThePressedLook) {
    auto root = engine::Node::create();
    auto direct = engine::Button::create();
    auto panel = engine::Node::create();
    auto nested = engine::Button::create();
    auto insideButton = engine::Button::create(); // a button's own children count too
    root->addChild(direct);
    root->addChild(panel);
    panel->addChild(nested);
    direct->addChild(insideButton);

    util::setRecursiveButtonAnimation(root.get());
    for (auto* button : {direct.get(), nested.get(), insideButton.get()}) {
        EXPECT_TRUE(button->isPressedActionEnabled());
        EXPECT_FLOAT_EQ(button->getZoomScale(), -0.2f);
    }
    // A null root is accepted; the test passes by returning from the call.
    util::setRecursiveButtonAnimation(nullptr);
}

} // namespace
