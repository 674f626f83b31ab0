// The dialog sequencer: what is pending, in which order it is shown, the
// background that stays through a run, and the interstitial's own run.

#include "MainUITestSupport.h"

#include "common/Common.h"
#include "model/BoostInducement.h"
#include "ui/NewGoodsMakeFinishLayer.h"
#include "ui/SimpleTutorialLayer.h"
#include "util/ReviewDialogLayer.h"

#include "engine/base/SettingsStore.h"

namespace {

// Runs the main UI in short steps of time and watches which dialog it has put up. Tests make
// dialogs due by changing the shared game data, with made() or the tutorial fields, and let the
// sequencer find them. dialogOnScreen() names the current dialog and closeDialog() answers it,
// which lets the run go on to the next. Interstitials are driven separately: showInterstitial()
// brings one up, and messages sent to the ad class end it.
class DialogSequencerTest : public uitest::MainUITest {
protected:
    // Which dialog is on the main UI now.
    std::string dialogOnScreen() const {
        // Dialogs are told apart by their type, except the story screen, which is known by its
        // pointer. When only the background is left the answer is "background", so a test can see
        // the end of a run before the background has gone.
        for (const auto& child : ui->getChildren()) {
            if (dynamic_cast<NewGoodsMakeFinishLayer*>(child.get())) return "notice";
            if (dynamic_cast<SimpleTutorialLayer*>(child.get())) return "tutorial";
            if (dynamic_cast<util::ReviewDialogLayer*>(child.get())) return "review";
            if (child.get() == stories.screen) return "story";
        }
        return ui->getDialogBG() ? "background" : "none";
    }
    // Closes the dialog on screen as the player would and waits for it to go.
    void closeDialog() {
        const std::string dialog = dialogOnScreen();
        if (dialog == "story") {
            stories.screen->removeFromParent();
            // Cleared before close() reports the end, so a screen stored during that call would
            // not be wiped out.
            stories.screen = nullptr;
            stories.close();
        } else if (dialog == "review") {
            // "Later" is the answer that leaves the review prompt enabled, so closing it here does
            // not change what later stories do.
            ASSERT_TRUE(press("button_again"));
        } else {
            ASSERT_TRUE(press("button_back")) << dialog;
        }
        // Longer than the closing animation: the review prompt is still there after 0.05 s and
        // gone by 0.15 s.
        run(0.15);
    }
    // The main UI started and back home from a menu: the fifth return asks
    // for an interstitial.
    void showInterstitial() {
        // With the counter preset to 1, a single trip to a menu and back is enough.
        engine::SettingsStore::instance().setInteger(Common::getKeyInterstitialLoadCount(), 1);
        startUI();
        frame();
        ASSERT_TRUE(press("button_cat"));
        run(0.3);
        ASSERT_TRUE(press("button_home"));
        run(0.3);
        ASSERT_EQ(ui->getDialogStep(), MainUILayer::kDialogStepInterstitial);
    }
    // Level 1 counts as made. Unless isFinishNoticeShown is set as well, the run begins with the
    // notice of these goods.
    static void made(int goods) { getGoodsData(goods).level = 1; }
    static bool reviewDisabled() {
        return engine::SettingsStore::instance().getBool(Common::getKeyIsDisableReviewDialog(), false);
    }
};

TEST_F(DialogSequencerTest, GoodsThreeAndFiveMadeTogetherMakeOneRun) {
    made(3);
    made(5);
    startUI();
    frame();
    EXPECT_EQ(ui->getDialogStep(), MainUILayer::kDialogStepGoodsBG);
    engine::Node* background = ui->getDialogBG();
    ASSERT_TRUE(background);
    EXPECT_EQ(background->getLocalZOrder(), MainUILayer::kZOrderDialog);
    run(0.15);
    std::vector<std::string> seen;
    std::vector<int> indices;
    // The limit of ten keeps a sequence that never ends from hanging the test; the comparison
    // below then fails instead.
    while (dialogOnScreen() != "background" && dialogOnScreen() != "none" && seen.size() < 10) {
        seen.push_back(dialogOnScreen());
        indices.push_back(ui->getDialogIndex());
        EXPECT_EQ(ui->getDialogBG(), background) << "the background stays between the dialogs of a run";
        closeDialog();
    }
    // Each of the goods gets its notice and then its story, lower index first. The review is asked
    // once, after the last story, and not after story 3.
    EXPECT_EQ(seen, (std::vector<std::string>{"notice", "story", "notice", "story", "review"}));
    // The review has no goods of its own: the index stays at 5 from the story before it.
    EXPECT_EQ(indices, (std::vector<int>{3, 3, 5, 5, 5}));
    EXPECT_EQ(stories.opened, (std::vector<int>{3, 5}));
    EXPECT_TRUE(getStoryData(3).isOpen);
    EXPECT_TRUE(getGoodsData(5).isFinishNoticeShown);
    run(0.15);
    EXPECT_EQ(ui->getDialogBG(), nullptr) << "the background went out at the end";
    EXPECT_EQ(ui->getDialogStep(), MainUILayer::kDialogStepNone);
    // The labels count from 1, so story 3 is reported as "4" and story 5 as "6".
    EXPECT_EQ(eventLabels("UnlockStory"), (std::vector<std::string>{"4", "6"}));
    frame();  // idle again: the share boost that the stories asked for is offered
    EXPECT_EQ(data().boostInducementType, kBoostInducementSNS);
}

TEST_F(DialogSequencerTest, TheFirstGoodsUnlocksItsStoryWithoutAReview) {
    made(0);
    // With the notice marked as shown, the run starts directly at the story.
    getGoodsData(0).isFinishNoticeShown = true;
    startUI();
    run(0.2);
    EXPECT_EQ(dialogOnScreen(), "story");
    closeDialog();
    run(0.2);
    EXPECT_EQ(ui->getDialogStep(), MainUILayer::kDialogStepNone);
    EXPECT_EQ(stories.opened, std::vector<int>{0});
}

TEST_F(DialogSequencerTest, ATutorialPageComesBeforeAPendingInterstitial) {
    startUI();
    frame();
    ASSERT_TRUE(press("button_cat"));
    run(0.3);
    // The fifth return home asks for an interstitial.
    engine::SettingsStore::instance().setInteger(Common::getKeyInterstitialLoadCount(), 1);
    ASSERT_TRUE(press("button_home"));
    // Set only after the press on home, so the page and the interstitial are both waiting when the
    // sequencer next chooses.
    data().tutorialStep = 0;           // and a tutorial page is due as well
    run(0.1);
    frame();
    EXPECT_EQ(ui->getDialogStep(), MainUILayer::kDialogStepTutorialBG);
    EXPECT_EQ(hostCalls("initADGInterstitial"), 0);
    run(0.15);
    EXPECT_EQ(dialogOnScreen(), "tutorial");
    // The step moves on when the page is shown, not when it is closed.
    EXPECT_EQ(data().tutorialStep, 1);
    closeDialog();
    EXPECT_EQ(hostCalls("initADGInterstitial"), 0) << "not before the background has gone";
    run(0.15);
    EXPECT_EQ(ui->getDialogStep(), MainUILayer::kDialogStepInterstitial);
    EXPECT_EQ(hostCalls("initADGInterstitial"), 1);
}

TEST_F(DialogSequencerTest, TheInterstitialEndsThirtyOneFramesAfterItsCloseMessage) {
    // An ASSERT inside the helper leaves only the helper; this wrapper makes the test stop too.
    ASSERT_NO_FATAL_FAILURE(showInterstitial());
    run(2.0);
    EXPECT_EQ(hostCalls("finishADGInterstitial"), 0) << "it waits for the close message";
    // Another message from the ad must not start the countdown, or the count of frames below would
    // be wrong.
    ADGInterstitialForAndroid::receiveAdMessage("ADGOpenUrl", "");  // not the close
    ADGInterstitialForAndroid::receiveAdMessage("ADGInterstitialClose", "");
    // Thirty frames must not be enough; the single frame after them is the thirty-first, which
    // ends it.
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(hostCalls("finishADGInterstitial"), 0);
    EXPECT_EQ(ui->getDialogStep(), MainUILayer::kDialogStepInterstitial);
    frame();
    EXPECT_EQ(hostCalls("finishADGInterstitial"), 1);
    EXPECT_EQ(ui->getDialogStep(), MainUILayer::kDialogStepNone);
    run(1.0);
    EXPECT_EQ(hostCalls("finishADGInterstitial"), 1);
}

TEST_F(DialogSequencerTest, AMenuComingInEndsTheInterstitialAtOnce) {
    ASSERT_NO_FATAL_FAILURE(showInterstitial());
    ADGInterstitialForAndroid::receiveAdMessage("ADGInterstitialClose", "");
    // The countdown has started but not run out, so the finish seen one frame later comes from the
    // menu opening.
    ASSERT_TRUE(press("button_item"));
    frame();
    EXPECT_EQ(hostCalls("finishADGInterstitial"), 1);
    EXPECT_EQ(ui->getDialogStep(), MainUILayer::kDialogStepNone);
    run(1.0);
    EXPECT_EQ(hostCalls("finishADGInterstitial"), 1) << "the countdown of the closed one does not finish it again";
}

TEST_F(DialogSequencerTest, TutorialPagesWaitForTheirConditions) {
    data().tutorialStep = 1;
    startUI();
    run(0.3);
    EXPECT_EQ(ui->getDialogStep(), MainUILayer::kDialogStepNone);
    // Exactly the required number of taps is enough; further down, a count one short of its limit
    // is not.
    data().foregroundTapCount = getTutorialTapCount();
    run(0.3);
    EXPECT_EQ(dialogOnScreen(), "tutorial");
    closeDialog();
    run(0.2);
    EXPECT_EQ(data().tutorialStep, 2);
    data().tutorialStep = 3;
    data().tutorialHairballEmptyCount = getTutorialHairballEmptyCount() - 1;
    run(0.3);
    EXPECT_EQ(ui->getDialogStep(), MainUILayer::kDialogStepNone);
    // The notice and the story of goods 0 are marked as done, so no other dialog is due and a run
    // could only come from a tutorial page.
    data().tutorialStep = 5;
    made(0);
    getGoodsData(0).isFinishNoticeShown = true;
    getStoryData(0).isOpen = true;
    run(0.3);
    EXPECT_EQ(ui->getDialogStep(), MainUILayer::kDialogStepNone) << "no page after the fifth";
}

TEST_F(DialogSequencerTest, NoRunStartsWhileAMenuIsOpen) {
    startUI();
    frame();
    ASSERT_TRUE(press("button_cat"));
    run(0.3);
    // The goods are made while the menu is open: the run must be held back, not lost, and start
    // after the return home.
    made(0);
    run(0.5);
    EXPECT_EQ(ui->getDialogStep(), MainUILayer::kDialogStepNone);
    ASSERT_TRUE(press("button_home"));
    run(0.3);
    EXPECT_NE(ui->getDialogStep(), MainUILayer::kDialogStepNone);
}

// [SECTION] The review prompt's answers

struct Answer {
    const char* button;
    bool disablesReview;
};

class ReviewAnswerTest : public DialogSequencerTest, public ::testing::WithParamInterface<Answer> {};

TEST_P(ReviewAnswerTest, EachAnswerDecidesWhetherTheNextStoryAsksAgain) {
    made(2);
    // The notice is skipped, so the first dialog to close is the story, with the review behind it.
    getGoodsData(2).isFinishNoticeShown = true;
    startUI();
    run(0.2);
    closeDialog();  // the story
    ASSERT_EQ(dialogOnScreen(), "review");
    EXPECT_TRUE(isShown("button_yes"));
    ASSERT_TRUE(press(GetParam().button));
    run(0.05);
    EXPECT_EQ(dialogOnScreen(), "review") << "the answer waits for the close animation";
    run(0.1);
    EXPECT_EQ(reviewDisabled(), GetParam().disablesReview);
    // The answer has taken effect, but the run is not over until its own closing step has passed.
    EXPECT_EQ(ui->getDialogStep(), MainUILayer::kDialogStepReviewClose);
    run(0.2);
    EXPECT_EQ(ui->getDialogStep(), MainUILayer::kDialogStepNone);

    // A second story gives the prompt another chance to appear: it must come back after "later"
    // and stay away after yes or no.
    made(4);
    getGoodsData(4).isFinishNoticeShown = true;
    run(0.2);
    closeDialog();  // the next story
    EXPECT_EQ(dialogOnScreen() == "review", !GetParam().disablesReview);
}

// Yes and no both end the asking for good; only "later" keeps it open.
INSTANTIATE_TEST_SUITE_P(Answers, ReviewAnswerTest,
                         ::testing::Values(Answer{"button_yes", true}, Answer{"button_again", false},
                                           Answer{"button_no", true}));

} // namespace
