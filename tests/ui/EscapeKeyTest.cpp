// Escape, the back button of the screen on top, through the main UI with
// the shipped menus: nothing on the home screen, home from a menu (as the
// home tab), and a dialog or a screen closed before the menu beneath it.

#include "MainUITestSupport.h"

#include "common/Common.h"
#include "ui/CatMenuLayer.h"
#include "ui/CreditLayer.h"
#include "ui/GameMenuLayer.h"
#include "ui/GoodsMenuLayer.h"
#include "ui/HowtoLayer.h"
#include "ui/RearrangingLayer.h"
#include "ui/RecordLayer.h"
#include "ui/SimpleTutorialLayer.h"

#include "engine/base/SettingsStore.h"
#include "engine/core/BackButton.h"
#include "engine/ui/Button.h"

#include <functional>

namespace {

// Drives the main UI with real menus and reads the result back as one word from onTop(). The
// helpers that open screens are public because the case table calls them through an EscapeKeyTest
// reference from lambdas, where protected members would be out of reach.
class EscapeKeyTest : public uitest::MainUITest {
protected:
    void SetUp() override {
        MainUITest::SetUp();
        // The factories must be set before startUI(), which each test calls itself, so that a
        // pressed tab brings up the real layer and onTop() can tell it by its type.
        setMainUIMenuFactory(kMenuCat, createHostedMenu<CatMenuLayer>);
        setMainUIMenuFactory(kMenuGoods, createHostedMenu<GoodsMenuLayer>);
        setMainUIMenuFactory(kMenuGame, createHostedMenu<GameMenuLayer>);
    }

    // What the player sees on top, as one word.
    std::string onTop() const {
        // The search goes from top to bottom: sheets that hang on the scene, then the tutorial
        // page on the main UI, then the menu. With the record sheet over the game menu the answer
        // is therefore "record", and "game menu" comes only once the sheet has left the scene.
        for (const auto& child : scene->getChildren()) {
            if (dynamic_cast<RecordLayer*>(child.get())) return "record";
            if (dynamic_cast<HowtoLayer*>(child.get())) return "how-to";
            if (dynamic_cast<CreditLayer*>(child.get())) return "credits";
            if (dynamic_cast<RearrangingLayer*>(child.get())) return "rearranging";
        }
        for (const auto& child : ui->getChildren()) {
            if (dynamic_cast<SimpleTutorialLayer*>(child.get())) return "tutorial";
        }
        // The pending menu stands in when none is current, so a menu that has not yet become
        // current is still named and not taken for the home screen.
        const HostedMenu& menu = ui->getCurrentMenu() ? ui->getCurrentMenu() : ui->getPendingMenu();
        if (dynamic_cast<CatMenuLayer*>(menu.layer.get())) return "cat menu";
        if (dynamic_cast<GameMenuLayer*>(menu.layer.get())) return "game menu";
        // The goods menu has no word of its own and would come out here as "another menu".
        if (menu) return "another menu";
        return "home";
    }
    // No selected tab gives an empty string, so a comparison fails with a readable message instead
    // of reading through null.
    std::string selectedTab() const { return ui->getSelectedTab() ? ui->getSelectedTab()->getName() : ""; }

public:
    // The table's ways to the screen under test.
    void openTab(const std::string& tab) {
        // A failed ASSERT leaves just this helper, not the test that called it. Callers have to
        // wrap the call in ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(press(tab));
        run(0.3);
    }
    // A screen of the game menu, by its button.
    void openFromGameMenu(const std::string& button, const std::string& screen) {
        ASSERT_NO_FATAL_FAILURE(openTab("button_memo"));
        ASSERT_TRUE(press(button));
        run(0.3);
        ASSERT_EQ(onTop(), screen);
    }
    void openRecord() { openFromGameMenu("button_record", "record"); }
    // No button is pressed here: the page has to come up by itself in the frames after the step is
    // set to 0. The UI must already be started.
    void showTutorial() {
        data().tutorialStep = 0;
        run(0.3);
        ASSERT_EQ(onTop(), "tutorial");
    }
};

struct EscapeCase {
    const char* what;
    // Takes a lambda or a pointer to a member function such as &EscapeKeyTest::openRecord; both
    // are called as open(*this).
    std::function<void(EscapeKeyTest&)> open;
    // What each press is expected to return. {true, false} means the first Escape closed something
    // and the second found nothing left to close.
    std::vector<bool> handled;  // one per Escape, each followed by the close animations
    std::string expectedOnTop;
    std::string expectedTab;
};

TEST_F(EscapeKeyTest, EscapeIsTheBackButtonOfTheScreenOnTop) {
    const EscapeCase cases[] = {
        {"home", [](EscapeKeyTest&) {}, {false}, "home", "button_home"},
        {"cat menu", [](EscapeKeyTest& t) { t.openTab("button_cat"); }, {true}, "home", "button_home"},
        {"goods menu", [](EscapeKeyTest& t) { t.openTab("button_item"); }, {true}, "home", "button_home"},
        {"record sheet over the game menu", &EscapeKeyTest::openRecord, {true}, "game menu", "button_memo"},
        {"how-to over the game menu", [](EscapeKeyTest& t) { t.openFromGameMenu("button_howto", "how-to"); }, {true},
         "game menu", "button_memo"},
        {"credits over the game menu", [](EscapeKeyTest& t) { t.openFromGameMenu("button_license", "credits"); },
         {true}, "game menu", "button_memo"},
        {"rearranging over the game menu",
         [](EscapeKeyTest& t) { t.openFromGameMenu("button_rearrange", "rearranging"); }, {true}, "game menu",
         "button_memo"},
        {"tutorial page", &EscapeKeyTest::showTutorial, {true}, "home", "button_home"},
        {"record sheet, twice", &EscapeKeyTest::openRecord, {true, true}, "home", "button_home"},
        {"home after a menu", [](EscapeKeyTest& t) { t.openTab("button_cat"); }, {true, false}, "home",
         "button_home"},
    };
    for (const EscapeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // gtest calls SetUp and TearDown once for the whole test, so the loop repeats them to give
        // each case a fresh UI. Tearing down first keeps them paired: the first pass drops the
        // set-up made by gtest, and the last set-up is left for gtest to tear down.
        TearDown();
        SetUp();
        startUI();
        frame();
        ASSERT_NO_FATAL_FAILURE(c.open(*this));
        for (const bool handled : c.handled) {
            EXPECT_EQ(engine::BackButton::instance().press(), handled);
            run(0.6);  // the screen's close, then the menu sliding away
        }
        EXPECT_EQ(onTop(), c.expectedOnTop);
        EXPECT_EQ(selectedTab(), c.expectedTab);
        if (c.expectedOnTop == "home") {
            // A screen that closed but left its handler behind would still swallow the next
            // Escape, even though onTop() already says "home".
            EXPECT_EQ(engine::BackButton::instance().handlerCount(), 0u) << "home answers no Escape";
        }
    }
}

TEST_F(EscapeKeyTest, EscapeFromAMenuCountsAsAReturnHome) {
    // The fifth return home asks for an interstitial, however it was made.
    engine::SettingsStore::instance().setInteger(Common::getKeyInterstitialLoadCount(), 1);
    startUI();
    frame();
    ASSERT_TRUE(press("button_cat"));
    run(0.3);
    // The menu is left by Escape and not by the home tab, so the dialog step below shows that this
    // way home is counted too.
    EXPECT_TRUE(engine::BackButton::instance().press());
    run(0.3);
    EXPECT_EQ(ui->getDialogStep(), MainUILayer::kDialogStepInterstitial);
}

TEST_F(EscapeKeyTest, ATutorialPageClosedByEscapeMovesTheTutorialOn) {
    startUI();
    frame();
    data().tutorialStep = 0;
    run(0.3);
    ASSERT_EQ(onTop(), "tutorial");
    EXPECT_TRUE(engine::BackButton::instance().press());
    // No frame runs between the two presses, so the page is still on its way out. Were the second
    // press passed on, it would act on whatever lies beneath the page.
    EXPECT_TRUE(engine::BackButton::instance().press()) << "a second press while it closes is taken, not passed on";
    run(0.3);
    EXPECT_EQ(onTop(), "home");
    // The page was closed from outside the sequencer, so the cleared background and step show that
    // it was told and is free to go on.
    EXPECT_EQ(ui->getDialogBG(), nullptr) << "the sequencer saw the page close";
    EXPECT_EQ(ui->getDialogStep(), MainUILayer::kDialogStepNone);
}

} // namespace
