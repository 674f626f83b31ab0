// With reduced motion on, every screen and dialog over the room opens and
// closes by fading alone: it keeps its size and place in every frame, and
// its close action runs once and in the same frame as with motion. The
// notebook's switch sets it.

#include "ScreenFixture.h"

#include "ui/AwayCardLayer.h"
#include "ui/CreditLayer.h"
#include "ui/GameMenuLayer.h"
#include "ui/HowtoLayer.h"
#include "ui/NewGoodsMakeFinishLayer.h"
#include "ui/RearrangingLayer.h"
#include "ui/RecordLayer.h"
#include "ui/SimpleTutorialLayer.h"
#include "ui/StoryLayer.h"
#include "ui/StoryUnLockLayer.h"
#include "util/ReviewDialogLayer.h"

#include "common/Common.h"
#include "common/MotionSettings.h"
#include "engine/base/SettingsStore.h"
#include "engine/core/BackButton.h"
#include "engine/ui/PageView.h"

#include <functional>
#include <optional>
#include <string>

namespace uitest {
namespace {

struct Screen {
    const char* what;
    std::function<engine::RefPtr<util::ModalScreen>()> open;
    const char* button;  // the answer that closes it
};

std::ostream& operator<<(std::ostream& out, const Screen& screen) { return out << screen.what; }

engine::RefPtr<util::ModalScreen> reviewPrompt() {
    auto review = util::ReviewDialogLayer::create();
    if (!review->setup(Common::getLayoutDirLanguage("review_dialog_layer.csb"))) return {};
    return review;
}

// What a player could see move: the screen's size and place, and its
// layout's, in every frame.
struct Pose {
    float scale, layoutScale;
    engine::Vec2 position, layoutPosition;
    bool operator==(const Pose&) const = default;
};

Pose poseOf(const util::ModalScreen& screen) {
    const engine::Node* layout = screen.getLayoutRoot();
    return {screen.getScale(), layout->getScale(), screen.getPosition(), layout->getPosition()};
}

class ReducedMotionScreenTest : public ScreenTest, public ::testing::WithParamInterface<Screen> {
protected:
    // The frames from the close's first answer to its close action, with
    // motion as it is set; every pose seen on the way (open and close) and
    // how often the close action ran.
    struct Run {
        int framesToClose = 0;
        int closes = 0;
        bool moved = false;
        bool faded = false;
    };
    Run openAndClose() {
        Run seen;
        const engine::RefPtr<util::ModalScreen> screen = GetParam().open();
        EXPECT_TRUE(screen);
        if (!screen) return seen;
        screen->setCloseCallback([&seen] { ++seen.closes; });
        scene->addChild(screen);
        frame();
        const Pose rest = poseOf(*screen);
        const auto watch = [&] {
            seen.moved = seen.moved || poseOf(*screen) != rest;
            const int opacity = screen->getLayoutRoot()->getOpacity();
            seen.faded = seen.faded || (opacity > 0 && opacity < 255);
        };
        for (int i = 0; i < 30; ++i) {
            frame();
            watch();
        }
        EXPECT_TRUE(press(GetParam().button));
        press(GetParam().button);  // a second answer while it fades out
        engine::BackButton::instance().press();
        while (screen->getParent() != nullptr && seen.framesToClose < 60) {
            watch();
            frame();
            ++seen.framesToClose;
        }
        return seen;
    }
};

TEST_P(ReducedMotionScreenTest, FadesInPlaceAndClosesOnceOnTime) {
    getStoryData(0).isOpen = true;
    const Run moving = openAndClose();
    setReducedMotion(true);
    const Run still = openAndClose();
    EXPECT_FALSE(still.moved) << "no frame grows, shrinks or moves it";
    EXPECT_TRUE(still.faded) << "it fades in and out";
    EXPECT_EQ(still.closes, 1);
    EXPECT_EQ(moving.closes, 1);
    EXPECT_EQ(still.framesToClose, moving.framesToClose) << "the close action keeps its time";
    EXPECT_TRUE(moving.moved) << "with motion it grows and shrinks, as the table expects";
}

INSTANTIATE_TEST_SUITE_P(
    EveryScreenAndDialog, ReducedMotionScreenTest,
    ::testing::Values(Screen{"the record sheet", [] { return RecordLayer::create(); }, "button_back"},
                      Screen{"the diary", [] { return StoryLayer::create(); }, "button_back"},
                      Screen{"the story announcement", [] { return StoryUnLockLayer::create(0); }, "button_back"},
                      Screen{"the how-to", [] { return HowtoLayer::create(); }, "button_back"},
                      Screen{"the credits", [] { return CreditLayer::create(); }, "button_back"},
                      Screen{"the rearranging screen", [] { return RearrangingLayer::create(); }, "button_cancel"},
                      Screen{"a tutorial page", [] { return SimpleTutorialLayer::create(0); }, "button_back"},
                      Screen{"the goods notice", [] { return NewGoodsMakeFinishLayer::create(0); }, "button_back"},
                      Screen{"the away card", [] { return AwayCardLayer::create(3600, 20, 500); }, "button_back"},
                      Screen{"the review prompt", reviewPrompt, "button_again"}));

// The how-to's pages (the diary's turn the same way) appear at once and
// fade in rather than glide.
TEST_F(ScreenTest, WithReducedMotionTheHowtosPagesTurnByFading) {
    setReducedMotion(true);
    const auto howto = HowtoLayer::create();
    ASSERT_TRUE(howto);
    scene->addChild(howto);
    settle();
    engine::PageView* pages = howto->getPageView();
    ASSERT_TRUE(press("button_arrow_right"));
    EXPECT_FLOAT_EQ(pages->getScrollOffset(), pages->getContentSize().width) << "no glide";
    EXPECT_LT(pages->getOpacity(), 255);
    settle();
    EXPECT_EQ(pages->getOpacity(), 255);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1u);
}

// [SECTION] The notebook's switch

class ReducedMotionSwitchTest : public ScreenTest {
protected:
    GameMenuLayer& openMenu() {
        menu = GameMenuLayer::create();
        EXPECT_TRUE(menu);
        hostMenu(menu);
        menu->setEnableButton(true);
        frame();
        return *menu;
    }
    bool shown(const char* name) const { return menu->getBaseNode()->find(std::string("//") + name)->isVisible(); }

    engine::RefPtr<GameMenuLayer> menu;
};

TEST_F(ReducedMotionSwitchTest, TheSwitchShowsTheSettingAndStoresThePlayersChoice) {
    openMenu();
    EXPECT_TRUE(shown("button_reduced_motion_off"));
    EXPECT_FALSE(shown("button_reduced_motion_on"));
    EXPECT_TRUE(shown("text_reduced_motion_off"));
    audio->clearCalls();

    ASSERT_TRUE(press("button_reduced_motion_off"));
    EXPECT_TRUE(isReducedMotion());
    EXPECT_TRUE(engine::SettingsStore::instance().getBool(Common::getKeyReducedMotion()));
    EXPECT_TRUE(shown("button_reduced_motion_on"));
    EXPECT_TRUE(shown("text_reduced_motion_on"));
    EXPECT_FALSE(shown("button_reduced_motion_off"));
    EXPECT_EQ(effectsPlayed("tap.wav"), 1);

    menu->removeFromParent();
    openMenu();
    EXPECT_TRUE(shown("button_reduced_motion_on")) << "a menu made again shows it on";
    ASSERT_TRUE(press("button_reduced_motion_on"));
    EXPECT_FALSE(isReducedMotion());
    EXPECT_TRUE(engine::SettingsStore::instance().hasKey(Common::getKeyReducedMotion())) << "off is a choice too";
}

} // namespace
} // namespace uitest
