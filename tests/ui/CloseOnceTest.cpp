// Every screen and dialog over the room acts on its first answer only: once
// a button has started its close, neither another press nor Escape during
// the 0.1 s fade closes it again, runs its close action (or the review
// prompt's answer) twice or plays the tap twice, and it leaves its parent
// once. A second close would advance the main UI's dialog sequence twice.

#include "ScreenFixture.h"

#include "ui/CreditLayer.h"
#include "ui/HowtoLayer.h"
#include "ui/NewGoodsMakeFinishLayer.h"
#include "ui/RearrangingLayer.h"
#include "ui/RecordLayer.h"
#include "ui/SimpleTutorialLayer.h"
#include "ui/StoryLayer.h"
#include "ui/StoryUnLockLayer.h"
#include "util/ReviewDialogLayer.h"

#include "common/Common.h"
#include "engine/core/BackButton.h"

#include <functional>
#include <string>

namespace uitest {
namespace {

struct Closing {
    const char* what;
    std::function<engine::RefPtr<util::ModalScreen>(int& closes)> open;  // counts its closes
    const char* button;                                                   // the first answer
    int closes;                                                           // what the first answer counts
    int taps;                                                             // tap sounds of a close
};

std::ostream& operator<<(std::ostream& out, const Closing& closing) { return out << closing.what; }

// A screen whose close action counts.
template <class Screen>
engine::RefPtr<util::ModalScreen> counted(engine::RefPtr<Screen> screen, int& closes) {
    if (screen) screen->setCloseCallback([&closes] { ++closes; });
    return screen;
}

// The review prompt, whose answers count 1 (yes), 10 (later) and 100 (no):
// a later answer must neither run nor replace the first.
engine::RefPtr<util::ModalScreen> reviewPrompt(int& closes) {
    auto review = util::ReviewDialogLayer::create();
    if (!review->setup(Common::getLayoutDirLanguage("review_dialog_layer.csb"))) return {};
    review->setResultFuncYes([&closes] { closes += 1; });
    review->setResultFuncAgain([&closes] { closes += 10; });
    review->setResultFuncNo([&closes] { closes += 100; });
    return review;
}

class CloseOnceTest : public ScreenTest, public ::testing::WithParamInterface<Closing> {};

TEST_P(CloseOnceTest, ActsOnItsFirstAnswerOnly) {
    getStoryData(0).isOpen = true;
    int closes = 0;
    const engine::RefPtr<util::ModalScreen> screen = GetParam().open(closes);
    ASSERT_TRUE(screen);
    scene->addChild(screen);
    settle();
    audio->clearCalls();

    ASSERT_TRUE(press(GetParam().button));
    EXPECT_TRUE(screen->isClosing());
    press(GetParam().button);  // a second answer while it fades out
    EXPECT_TRUE(engine::BackButton::instance().press()) << "Escape while it closes is taken";
    EXPECT_TRUE(engine::BackButton::instance().press());
    settle();

    EXPECT_EQ(closes, GetParam().closes);
    EXPECT_EQ(effectsPlayed("tap.wav"), GetParam().taps);
    EXPECT_EQ(screen->getParent(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    EveryScreenAndDialog, CloseOnceTest,
    ::testing::Values(
        Closing{"the record sheet", [](int& n) { return counted(RecordLayer::create(), n); }, "button_back", 1, 1},
        Closing{"the diary", [](int& n) { return counted(StoryLayer::create(), n); }, "button_back", 1, 1},
        Closing{"the story announcement", [](int& n) { return counted(StoryUnLockLayer::create(0), n); }, "button_back", 1, 1},
        Closing{"the how-to", [](int& n) { return counted(HowtoLayer::create(), n); }, "button_back", 1, 1},
        Closing{"the credits", [](int& n) { return counted(CreditLayer::create(), n); }, "button_back", 1, 1},
        Closing{"the rearranging screen's OK", [](int& n) { return counted(RearrangingLayer::create(), n); }, "button_ok", 1, 1},
        Closing{"the rearranging screen's cancel", [](int& n) { return counted(RearrangingLayer::create(), n); },
                "button_cancel", 1, 1},
        Closing{"a tutorial page", [](int& n) { return counted(SimpleTutorialLayer::create(0), n); }, "button_back", 1, 1},
        Closing{"the goods notice", [](int& n) { return counted(NewGoodsMakeFinishLayer::create(0), n); }, "button_back", 1, 1},
        // The review prompt's owner plays the tap with the answer it runs.
        Closing{"the review prompt's yes", reviewPrompt, "button_yes", 1, 0},
        Closing{"the review prompt's later", reviewPrompt, "button_again", 10, 0},
        Closing{"the review prompt's no", reviewPrompt, "button_no", 100, 0}));

} // namespace
} // namespace uitest
