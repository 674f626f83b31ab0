// The keyboard focus on the shipped room, main UI, menus, screens and
// dialogs: Tab goes round the buttons a tap could reach, in reading order,
// never to a hidden, disabled or covered one nor out of the dialog on top,
// and the arrows go only to those too; a screen that opens takes the focus
// to its preferred (or first) button and gives it back when it closes;
// Enter on the focused button does what a tap on it does.

#include "common/Common.h"
#include "common/VolumeSettings.h"
#include "model/GameData.h"
#include "room/GameRules.h"
#include "room/MainRoomLayer.h"
#include "support/FakeHostActivity.h"
#include "support/UiFixture.h"
#include "ui/CatMenuLayer.h"
#include "ui/MainUILayer.h"
#include "ui/NewGoodsMakeFinishLayer.h"
#include "ui/SimpleTutorialLayer.h"
#include "ui/StoryUnLockLayer.h"
#include "util/ReviewDialogLayer.h"

#include "engine/core/BackButton.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/ScrollView.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::FocusKey;

// A dialog over the home screen, as the main UI shows them.
using DialogMaker = std::function<engine::RefPtr<engine::Node>()>;

engine::RefPtr<engine::Node> reviewPrompt() {
    auto review = util::ReviewDialogLayer::create();
    if (!review->setup(Common::getLayoutDirLanguage("review_dialog_layer.csb"))) return {};
    return review;
}

struct Screen {
    const char* what;
    std::vector<std::string> opening;  // the buttons pressed, in order
    DialogMaker dialog;                // or a dialog added on top
    // Tab from the focus's first place round to it again, by name.
    std::vector<std::string> tabOrder;
    // Left and right turn its pages or move its list.
    bool sideways = false;
};

std::ostream& operator<<(std::ostream& out, const Screen& screen) { return out << screen.what; }

const std::vector<std::string> kTabBar{"button_home", "button_cat", "button_item", "button_memo"};

std::vector<std::string> with(std::vector<std::string> first, const std::vector<std::string>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

class KeyboardFocusTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        data().tutorialStep = 5;                      // no tutorial page
        getStoryData(0).isOpen = true;                 // the diary can open
        data().currentHoldProduction = 2'000'000'000;  // every first level and cat affordable
        room = MainRoomLayer::create(&rules);
        ASSERT_TRUE(room);
        scene->addChild(room);
        ui = MainUILayer::create(&rules);
        ASSERT_TRUE(ui);
        ui->setRoom(room.get());
        scene->addChild(ui);
        rules.awayReport.reset();
        settle();
    }
    void TearDown() override {
        focus().forget();
        dialog.reset();
        ui.reset();
        room.reset();
        UiTest::TearDown();
    }

    static engine::KeyboardFocus& focus() { return engine::KeyboardFocus::instance(); }
    static std::string focusedName() { return focus().focused() ? focus().focused()->getName() : "(none)"; }
    // A focus key, and time for a list to glide to the focus.
    static void key(FocusKey key) {
        focus().move(key);
        afterKey();
    }
    // Enter, and time for what it opens to come.
    static void enter() {
        focus().press();
        play(0.5);
    }
    static void afterKey() { play(engine::ScrollView::kWheelGlideSeconds + testsupport::kFrame); }
    // Frames with the focus's own after each, as the host runs them.
    static void play(double seconds) {
        for (double at = 0; at < seconds; at += testsupport::kFrame) {
            frame();
            focus().update();
        }
    }
    // Tabs to the n-th shown button of that name.
    void focusOn(const std::string& name, int n = 1) {
        const auto shown = engine::findShownNode(scene.get(), kScreen, name, n);
        ASSERT_TRUE(shown) << name;
        for (int tabs = 0; tabs < 80 && focus().focused() != shown->node; ++tabs) key(FocusKey::Next);
        ASSERT_EQ(focus().focused(), shown->node) << name;
    }

    void open(const Screen& screen) {
        for (const std::string& button : screen.opening) {
            ASSERT_TRUE(press(button)) << button;
            settle();
        }
        if (screen.dialog) showDialog(screen.dialog);
    }
    void showDialog(const DialogMaker& make) {
        dialog = make();
        ASSERT_TRUE(dialog);
        scene->addChild(dialog);
        settle();
        focus().update();
    }
    // Where it is may be pressed: shown, enabled, a finger on its middle
    // reaches it, and inside the dialog on top when there is one.
    void expectPressable(const engine::Widget* focused) const {
        ASSERT_NE(focused, nullptr);
        EXPECT_TRUE(pressable(focused)) << focused->getName();
        if (!dialog) return;
        bool inDialog = false;
        for (const engine::Node* at = focused; at; at = at->getParent()) inDialog = inDialog || at == dialog.get();
        EXPECT_TRUE(inDialog) << focused->getName() << " is not in the dialog on top";
    }
    // Tab from the focus's first place until it comes round again, each
    // place pressable when the focus is there (a list glides to it).
    std::vector<const engine::Widget*> tabRound() {
        key(FocusKey::Next);
        std::vector<const engine::Widget*> round;
        for (const engine::Widget* first = focus().focused(); first && round.size() < 80;) {
            expectPressable(focus().focused());
            round.push_back(focus().focused());
            key(FocusKey::Next);
            if (focus().focused() == first) break;
        }
        return round;
    }

    testsupport::FakeHostActivity host;
    GameRules rules;
    engine::RefPtr<MainRoomLayer> room;
    engine::RefPtr<MainUILayer> ui;
    engine::RefPtr<engine::Node> dialog;
};

class EveryScreen : public KeyboardFocusTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(EveryScreen, TabGoesRoundTheButtonsATapCouldReachInReadingOrder) {
    ASSERT_NO_FATAL_FAILURE(open(GetParam()));
    std::vector<std::string> names;
    for (const engine::Widget* focused : tabRound()) names.push_back(focused->getName());
    EXPECT_EQ(names, GetParam().tabOrder);

    // Shift+Tab goes round the other way.
    std::vector<std::string> back;
    for (std::size_t i = 0; i < names.size(); ++i) {
        back.push_back(focusedName());
        key(FocusKey::Previous);
    }
    std::vector<std::string> reversed{names.front()};
    reversed.insert(reversed.end(), names.rbegin(), names.rend() - 1);
    EXPECT_EQ(back, reversed);
}

TEST_P(EveryScreen, TheArrowsGoOnlyWhereTabDoes) {
    ASSERT_NO_FATAL_FAILURE(open(GetParam()));
    const std::vector<const engine::Widget*> round = tabRound();
    ASSERT_FALSE(round.empty());
    const std::set<const engine::Widget*> reachable(round.begin(), round.end());
    std::vector<FocusKey> arrows{FocusKey::Up, FocusKey::Down};
    if (!GetParam().sideways) arrows.insert(arrows.end(), {FocusKey::Left, FocusKey::Right});
    // From every button of the round, each arrow as far as it goes.
    for (std::size_t start = 0; start < round.size(); ++start) {
        for (const FocusKey arrow : arrows) {
            while (focus().focused() != round[start]) key(FocusKey::Next);
            for (int step = 0; step < 3; ++step) {
                key(arrow);
                const engine::Widget* now = focus().focused();
                expectPressable(now);
                EXPECT_TRUE(reachable.contains(now)) << (now ? now->getName() : "(none)") << " from "
                                                      << round[start]->getName();
            }
        }
    }
    if (!GetParam().sideways) return;
    // There, left and right move the view and leave the focus where it is.
    while (focus().focused() != round.front()) key(FocusKey::Next);
    key(FocusKey::Right);
    EXPECT_EQ(focus().focused(), round.front());
}

INSTANTIATE_TEST_SUITE_P(
    EveryMenuScreenAndDialog, EveryScreen,
    ::testing::Values(
        Screen{"the home screen", {}, {}, with({"button_twitter", "button_facebook"}, {"button_cat", "button_item", "button_memo"})},
        // The data switch first; only the first level and the next cat have
        // a price yet; the share button peeks over the menus' top edge.
        Screen{"the cat menu", {"button_cat"}, {},
               {"button_data_off", "button_buy", "button_buy", "button_home", "button_item", "button_memo", "button_twitter"}},
        Screen{"the goods menu", {"button_item"}, {},
               {"button_data_off", "button_select", "button_home", "button_cat", "button_memo", "button_twitter"}},
        Screen{"the notebook", {"button_memo"}, {},
               {"slider_bgm_volume", "button_bgm_on", "slider_se_volume", "button_se_on", "button_notify_on",
                "button_reduced_motion_off", "button_record", "button_diary", "button_howto",
                "button_rearrange", "button_license", "button_review", "button_banner", "button_home", "button_cat",
                "button_item"}},
        // Back first: the sheet's way out before the shares above it.
        Screen{"the record sheet", {"button_memo", "button_record"}, {}, {"button_back", "button_twitter", "button_facebook"}},
        // One story open: no page to turn to.
        Screen{"the diary", {"button_memo", "button_diary"}, {}, {"button_back"}, true},
        Screen{"the how-to", {"button_memo", "button_howto"}, {}, {"button_back", "button_arrow_right"}, true},
        Screen{"the credits", {"button_memo", "button_license"}, {}, {"button_back"}},
        // OK first, then the spots, then cancel (top left) once round.
        Screen{"the rearranging board", {"button_memo", "button_rearrange"}, {},
               {"button_ok", "button01", "button02", "button03", "button04", "button05", "button06", "button07",
                "button08", "button09", "button10", "button11", "button12", "button_cancel"}},
        // A spot chosen: its goods, more than the list shows at once.
        Screen{"the rearranging board's goods for a spot", {"button_memo", "button_rearrange", "button01"}, {},
               {"button_ok", "button02", "button03", "button04", "button05", "button06", "button07", "button08",
                "button09", "button10", "button11", "button12", "entry00", "entry01", "entry02", "entry03",
                "button_cancel"},
               true},
        Screen{"a tutorial page", {}, [] { return engine::RefPtr<engine::Node>(SimpleTutorialLayer::create(0)); },
               {"button_back"}},
        Screen{"the review prompt", {}, reviewPrompt, {"button_yes", "button_again", "button_no"}},
        Screen{"the story announcement", {}, [] { return engine::RefPtr<engine::Node>(StoryUnLockLayer::create(0)); },
               {"button_back"}},
        Screen{"the goods notice", {}, [] { return engine::RefPtr<engine::Node>(NewGoodsMakeFinishLayer::create(0)); },
               {"button_back"}}));

TEST_F(KeyboardFocusTest, AScreenThatOpensTakesTheFocusAndGivesItBackWhenItCloses) {
    ASSERT_NO_FATAL_FAILURE(focusOn("button_memo"));
    enter();
    EXPECT_EQ(focusedName(), "slider_bgm_volume") << "the notebook's first";
    ASSERT_TRUE(engine::BackButton::instance().press());
    afterKey();
    EXPECT_EQ(focusedName(), "button_memo");

    // A dialog: its preferred answer; it closes, the focus is back.
    ASSERT_NO_FATAL_FAILURE(showDialog(reviewPrompt));
    EXPECT_EQ(focusedName(), "button_yes");
    key(FocusKey::Next);
    EXPECT_EQ(focusedName(), "button_again");
    ASSERT_TRUE(engine::BackButton::instance().press());
    afterKey();
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(focusedName(), "button_memo");
}

TEST_F(KeyboardFocusTest, AMenuThatSlidesInTakesTheFocusOnceItIsThereAndEscapeGivesItBack) {
    ASSERT_NO_FATAL_FAILURE(focusOn("button_cat"));
    enter();
    EXPECT_EQ(focusedName(), "button_data_off") << "the cat menu's switch, not what was there before";
    ASSERT_TRUE(engine::BackButton::instance().press());
    play(0.5);
    EXPECT_EQ(focusedName(), "button_cat");
}

TEST_F(KeyboardFocusTest, EnterRightAfterADialogCameShowsWhereTheFocusWentAndPressesNothing) {
    ASSERT_NO_FATAL_FAILURE(focusOn("button_cat"));
    dialog = reviewPrompt();
    ASSERT_TRUE(dialog);
    scene->addChild(dialog);
    frame();  // no frame of the focus's own since
    audio->clearCalls();
    EXPECT_TRUE(focus().press());
    EXPECT_EQ(focusedName(), "button_yes");
    settle();
    EXPECT_NE(dialog->getParent(), nullptr) << "not answered";
    EXPECT_TRUE(testsupport::effectFilesPlayed(*audio).empty());
}

TEST_F(KeyboardFocusTest, ASwitchKeepsTheFocusWhenItShowsItsOtherFace) {
    struct Switch {
        std::string tab, from, to;
    };
    for (const Switch& toggle : {Switch{"button_memo", "button_se_on", "button_se_off"},
                                 Switch{"button_cat", "button_data_off", "button_data_on"}}) {
        ASSERT_TRUE(press(toggle.tab));
        settle();
        ASSERT_NO_FATAL_FAILURE(focusOn(toggle.from));
        enter();
        EXPECT_EQ(focusedName(), toggle.to);
        enter();
        EXPECT_EQ(focusedName(), toggle.from);
    }
}

TEST_F(KeyboardFocusTest, OnAVolumeSliderLeftAndRightStepItAndEnterLeavesIt) {
    ASSERT_TRUE(press("button_memo"));
    settle();
    ASSERT_NO_FATAL_FAILURE(focusOn("slider_se_volume"));
    const int before = getVolumePercent(VolumeChannel::Effects);
    ASSERT_EQ(before, 100);
    key(FocusKey::Left);
    key(FocusKey::Left);
    EXPECT_EQ(getVolumePercent(VolumeChannel::Effects), 80) << "kept, as a finger's slide is";
    enter();
    EXPECT_EQ(getVolumePercent(VolumeChannel::Effects), 80);
    key(FocusKey::Right);
    EXPECT_EQ(getVolumePercent(VolumeChannel::Effects), 90);
    EXPECT_EQ(focusedName(), "slider_se_volume");
    key(FocusKey::Down);
    EXPECT_EQ(focusedName(), "button_record") << "up and down leave it (to the button below it)";
}

TEST_F(KeyboardFocusTest, AFocusFirstShownOnADialogGoesWithIt) {
    ASSERT_NO_FATAL_FAILURE(showDialog([] { return engine::RefPtr<engine::Node>(SimpleTutorialLayer::create(0)); }));
    EXPECT_EQ(focus().focused(), nullptr) << "no focus before a focus key";
    key(FocusKey::Next);
    EXPECT_EQ(focusedName(), "button_back");
    enter();
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(focus().focused(), nullptr) << "as before the dialog";
    key(FocusKey::Next);
    EXPECT_EQ(focusedName(), "button_twitter") << "the home screen's first";
}

TEST_F(KeyboardFocusTest, ATapHidesTheFocusAndTheNextKeyShowsItWhereItWas) {
    ASSERT_NO_FATAL_FAILURE(focusOn("button_item"));
    focus().hide();
    EXPECT_EQ(focus().focused(), nullptr);
    EXPECT_FALSE(focus().press()) << "nothing focused for Enter to press";
    key(FocusKey::Down);
    EXPECT_EQ(focusedName(), "button_item") << "shown, not moved";
    key(FocusKey::Next);
    EXPECT_EQ(focusedName(), "button_memo");
}

// [SECTION] Enter is a tap

struct Press {
    const char* what;
    std::vector<std::string> opening;
    DialogMaker dialog;
    std::string button;
    int n = 1;
};

std::ostream& operator<<(std::ostream& out, const Press& press) { return out << press.what; }

// What a press changed: the effects played, what is shown over the room
// after it (the room's own play goes on with the clock), the balance.
struct Outcome {
    std::vector<std::string> effects;
    std::vector<std::string> shown;
    std::string balance;
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << "effects " << ::testing::PrintToString(outcome.effects) << ", balance " << outcome.balance << ", "
         << outcome.shown.size() << " nodes shown";
}

class EnterOnAButton : public KeyboardFocusTest, public ::testing::WithParamInterface<Press> {
protected:
    bool isInRoom(const engine::Node* node) const {
        for (; node; node = node->getParent()) {
            if (node == room.get()) return true;
        }
        return false;
    }
    Outcome pressed(bool byKeyboard) {
        open({"", GetParam().opening, GetParam().dialog, {}});
        if (byKeyboard) focusOn(GetParam().button, GetParam().n);
        audio->clearCalls();
        if (byKeyboard) {
            enter();
        } else {
            const auto node = engine::findShownNode(scene.get(), kScreen, GetParam().button, GetParam().n);
            if (node) testsupport::tapAt(node->centre());
            run(0.2);
        }
        settle();
        Outcome outcome{testsupport::effectFilesPlayed(*audio), {}, data().currentHoldProduction.toString()};
        for (const auto& node : shown()) {
            if (!isInRoom(node.node)) outcome.shown.push_back(node.node->getName());
        }
        return outcome;
    }
};

TEST_P(EnterOnAButton, DoesWhatATapOnItDoes) {
    const Outcome tapped = pressed(false);
    ASSERT_FALSE(HasFatalFailure());
    TearDown();  // the same game again, from its start
    SetUp();
    EXPECT_EQ(pressed(true), tapped);
}

INSTANTIATE_TEST_SUITE_P(
    ButtonsOfEveryKind, EnterOnAButton,
    ::testing::Values(Press{"a tab", {}, {}, "button_cat"},
                      Press{"a cat's level", {"button_cat"}, {}, "button_buy"},
                      Press{"a new cat", {"button_cat"}, {}, "button_buy", 2},
                      Press{"a switch of the notebook", {"button_memo"}, {}, "button_se_on"},
                      Press{"a spot of the rearranging board", {"button_memo", "button_rearrange"}, {}, "button03"},
                      Press{"the review prompt's no", {}, reviewPrompt, "button_no"}));

TEST_F(KeyboardFocusTest, EnterWaitsLikeAFingerWhileAnotherButtonOfTheScreenIsHeld) {
    ASSERT_TRUE(press("button_cat"));
    settle();
    ASSERT_NO_FATAL_FAILURE(focusOn("button_buy"));
    const auto held = engine::findShownNode(scene.get(), kScreen, "button_data_off");
    ASSERT_TRUE(held);
    director().getTouchInput().touchesBegan({{0, held->centre()}});
    audio->clearCalls();
    const std::string balance = data().currentHoldProduction.toString();
    enter();
    // No level bought; as under a second finger, the cat's card beneath
    // the held-off button answers instead.
    EXPECT_EQ(data().currentHoldProduction.toString(), balance);
    EXPECT_EQ(testsupport::effectsPlayed(*audio, CatMenuLayer::kLevelUpSound), 0);
    director().getTouchInput().touchesCancelled({{0, held->centre()}});
}

} // namespace
