// The main UI's own work: the tab bar and the two-half menu switch, the
// interstitial counter of the home button, the balance, the new marks, goods
// whose making ends, the boost offers and sharing, and where the main UI
// puts its menus, dialogs and screens.

#include "MainUITestSupport.h"

#include "common/Common.h"
#include "model/BoostInducement.h"
#include "model/GoodsRules.h"
#include "model/NewIcon.h"
#include "platform/SNSLauncherAndroid.h"
#include "support/PlayedEffects.h"
#include "ui/SimpleTutorialLayer.h"
#include "ui/TapStockGauge.h"
#include "ui/AwayCardLayer.h"
#include "support/Amounts.h"

#include "engine/base/Clock.h"
#include "engine/base/Language.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <limits>

namespace {

using uitest::FakeMenu;

class MainUILayerTest : public uitest::MainUITest {
protected:
    void SetUp() override {
        MainUITest::SetUp();
        startUI();
        frame();
    }
    // Gives null when there is no node of that name or it is not a button, so callers must name a
    // tab that exists.
    engine::Button* tab(const std::string& name) const { return dynamic_cast<engine::Button*>(ui->find("//" + name)); }
    int storedInterstitialCount() const {
        // The fallback -1 stands for a counter not stored yet, but the counter itself can also
        // fall to -1, as the boost offer test shows.
        return engine::SettingsStore::instance().getInteger(Common::getKeyInterstitialLoadCount(), -1);
    }
    // Home, then a tab and back home once the menu is in.
    void returnHome() {
        ASSERT_TRUE(press("button_cat"));
        // Lets the slide end. While a menu slides, press still returns true but the tab does
        // nothing, so with too short a run the home press below would be lost without failing its
        // assertion.
        run(0.3);
        ASSERT_TRUE(press("button_home"));
        run(0.3);
    }
};

TEST_F(MainUILayerTest, StartsOnTheHomeTabWithTheBoardHidden) {
    // Home is a tab without a menu layer, which is why the current menu is empty below although a
    // tab is selected.
    EXPECT_EQ(ui->getSelectedTab(), tab("button_home"));
    EXPECT_FALSE(tab("button_home")->isEnabled()) << "the selected tab cannot be pressed";
    EXPECT_FLOAT_EQ(tab("button_home")->getScale(), 1.1f);
    EXPECT_FALSE(ui->getBoard()->isVisible());
    EXPECT_FALSE(ui->getCurrentMenu());
    EXPECT_EQ(host.screens, std::vector<std::string>{"Home"});
    // Children in their drawing order: banners and share buttons, tab bar and board, nothing above yet.
    EXPECT_EQ(ui->getBoard()->getLocalZOrder(), MainUILayer::kZOrderBoard);
    EXPECT_EQ(ui->getAdBoostBanner()->getLocalZOrder(), MainUILayer::kZOrderBanner);
}

// The credits' files and text are read ahead once the home screen has stood
// idle a few seconds, never while a menu is up.
TEST_F(MainUILayerTest, TheCreditsAreReadAheadAfterIdleSecondsAtHomeOnly) {
    // SetUp has already run a frame, so the check stops a full second short of the limit.
    run(MainUILayer::kSecondsBeforePreparing - 1.0);
    EXPECT_FALSE(ui->areCreditsReadAhead()) << "too soon";
    ASSERT_TRUE(press("button_cat"));
    // Longer than the whole idle wait, so a timer that kept counting behind the menu would show up
    // here.
    run(MainUILayer::kSecondsBeforePreparing + 2.0);
    EXPECT_FALSE(ui->areCreditsReadAhead()) << "a menu is up";
    ASSERT_TRUE(press("button_home"));
    // The two extra seconds cover the slide of the leaving menu. A full wait is given, so the test
    // holds whether the idle time starts again or goes on from where it stopped.
    run(MainUILayer::kSecondsBeforePreparing + 2.0);
    EXPECT_TRUE(ui->areCreditsReadAhead());
}

TEST_F(MainUILayerTest, AMenuSlidesInOnTheNextFrameAndTheTabsWaitForIt) {
    // Read before the press, because selecting a tab moves it by 5.
    const float tabY = tab("button_cat")->getPositionY();
    ASSERT_TRUE(press("button_cat"));
    ASSERT_EQ(FakeMenu::created().size(), 1u);
    FakeMenu* cats = FakeMenu::created()[0];
    EXPECT_EQ(ui->getPendingMenu().layer.get(), cats);
    EXPECT_TRUE(ui->isChangingMenu());
    // The press alone places the menu one slide distance below its final position, transparent and
    // with its buttons off. Nothing moves before the next frame.
    EXPECT_EQ(cats->getPosition(), engine::Vec2(0, -MainUILayer::kMenuSlideDistance));
    EXPECT_EQ(cats->getBaseNode()->getOpacity(), 0);
    EXPECT_FALSE(cats->buttonsEnabled);
    EXPECT_EQ(cats->setups, 0) << "a new menu is not set up again";
    EXPECT_FLOAT_EQ(tab("button_cat")->getPositionY(), tabY + 5.0f);
    EXPECT_FLOAT_EQ(tab("button_home")->getScale(), 1.0f);

    frame();  // the second half: the menu comes in with the board
    EXPECT_EQ(ui->getCurrentMenu().layer.get(), cats);
    EXPECT_TRUE(ui->getBoard()->isVisible());
    EXPECT_TRUE(ui->isChangingMenu());
    // The press is delivered and returns true. That it was ignored shows in the unchanged tab and
    // in the count of menus made.
    ASSERT_TRUE(press("button_item"));  // blocked while it slides
    EXPECT_EQ(ui->getSelectedTab(), tab("button_cat"));
    EXPECT_EQ(FakeMenu::created().size(), 1u);

    run(0.15);
    EXPECT_EQ(cats->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(cats->getBaseNode()->getOpacity(), 255);
    EXPECT_FALSE(ui->isChangingMenu());
    EXPECT_TRUE(cats->buttonsEnabled);
}

TEST_F(MainUILayerTest, SwitchingMenusLetsTheFirstLeaveBeforeTheSecondComes) {
    ASSERT_TRUE(press("button_cat"));
    run(0.3);
    ASSERT_TRUE(press("button_memo"));
    // The second menu is made at the press, while the first is still on screen, so both exist
    // during the switch.
    ASSERT_EQ(FakeMenu::created().size(), 2u);
    FakeMenu* cats = FakeMenu::created()[0];
    FakeMenu* game = FakeMenu::created()[1];
    frame();
    EXPECT_EQ(ui->getCurrentMenu().layer.get(), cats) << "the cat menu is still leaving";
    EXPECT_FALSE(cats->buttonsEnabled);
    run(0.1);
    EXPECT_FALSE(cats->isVisible());
    EXPECT_EQ(cats->terminates, 1);
    // A leaving menu ends where an entering one starts, ready to slide in again when it is reused.
    EXPECT_EQ(cats->getPosition(), engine::Vec2(0, -MainUILayer::kMenuSlideDistance));
    EXPECT_FALSE(ui->getBoard()->isVisible()) << "the game menu shows no board";
    // The second half starts on a frame of its own after the first menu has gone. Until then the
    // game menu is still pending.
    frame();
    EXPECT_EQ(ui->getCurrentMenu().layer.get(), game);
    run(0.2);
    EXPECT_FALSE(ui->isChangingMenu());

    // Back to the cat menu: the cached one is shown again and set up.
    ASSERT_TRUE(press("button_cat"));
    EXPECT_EQ(FakeMenu::created().size(), 2u);
    EXPECT_TRUE(cats->isVisible());
    // setup runs at the press, before the menu slides in. A new menu gets no such call, so the
    // count goes from 0 to 1 here.
    EXPECT_EQ(cats->setups, 1);
    run(0.3);
    EXPECT_EQ(ui->getCurrentMenu().layer.get(), cats);
    EXPECT_TRUE(ui->getBoard()->isVisible());
}

TEST_F(MainUILayerTest, GoingHomeHidesTheBoardOnceTheMenuHasLeft) {
    ASSERT_TRUE(press("button_item"));
    run(0.3);
    ASSERT_TRUE(press("button_home"));
    // The board leaves together with the menu, so right after the press it is still there.
    EXPECT_TRUE(ui->getBoard()->isVisible());
    run(0.15);
    EXPECT_FALSE(ui->getBoard()->isVisible());
    EXPECT_FALSE(ui->getCurrentMenu());
    EXPECT_FALSE(ui->isChangingMenu());
    EXPECT_EQ(host.screens, (std::vector<std::string>{"Home", "Home"}));
}

TEST_F(MainUILayerTest, WithoutAMenuATabOnlyChangesTheSelection) {
    // The factory is removed after the UI was created and still takes effect, because a menu is
    // made when its tab is first pressed. TearDown puts the earlier factory back.
    setMainUIMenuFactory(kMenuCat, nullptr);
    ASSERT_TRUE(press("button_cat"));
    EXPECT_EQ(ui->getSelectedTab(), tab("button_cat"));
    EXPECT_FALSE(ui->getPendingMenu());
    EXPECT_FALSE(ui->isChangingMenu());
    EXPECT_FALSE(ui->getMenuLayer(3)) << "no fourth menu";
    EXPECT_FALSE(ui->getMenuLayer(-1));
}

// The very first return home no longer brings the break card (the card of a
// return after a while has its place): the fifth does, then every fifth.
TEST_F(MainUILayerTest, TheHomeButtonAsksForAnInterstitialEveryFifthTimeFromTheFifth) {
    // The count left after each return. It starts from 5, so the first return leaves 4. The fifth
    // brings it to 0, which asks for the interstitial and sets it back to 5, and the sixth leaves
    // 4 again.
    const int expected[] = {4, 3, 2, 1, 5, 4};
    const bool requests[] = {false, false, false, false, true, false};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const int before = hostCalls("initADGInterstitial");
        returnHome();
        EXPECT_EQ(storedInterstitialCount(), expected[i]);
        EXPECT_EQ(hostCalls("initADGInterstitial") - before, requests[i] ? 1 : 0);
        if (requests[i]) ADGInterstitialForAndroid::receiveAdMessage("ADGInterstitialClose", "");
        run(0.6);
    }
    ASSERT_FALSE(interstitialArgs.empty());
    EXPECT_EQ(interstitialArgs[0], (engine::HostArgs{Common::getAdIdInterstitial(), 0, 4, 4}));
}

TEST_F(MainUILayerTest, NoInterstitialWhileABoostOfferShows) {
    data().boostInducementType = kBoostInducementAD;
    data().boostInducementStartTime = engine::Clock::now();
    // Five returns take the counter from 5 to 0. With an offer showing, reaching 0 neither asks
    // for an interstitial nor sets the counter back to 5.
    for (int i = 0; i < 5; ++i) returnHome();
    EXPECT_EQ(storedInterstitialCount(), 0);
    returnHome();
    // Here -1 is a stored value and not the fallback for a missing key, since 0 was read just
    // before.
    EXPECT_EQ(storedInterstitialCount(), -1) << "the counter keeps falling until the offer ends";
    EXPECT_EQ(hostCalls("initADGInterstitial"), 0);
}

TEST_F(MainUILayerTest, TheBalanceIsShownWithThousandsSeparators) {
    data().currentHoldProduction = 1234567;
    frame();
    EXPECT_EQ(ui->getCountText()->getString(), "1,234,567");
}

// The Japanese balance was once set 8 points tighter and its digits ran together.
TEST_F(MainUILayerTest, NoTwoDigitsOfTheBalanceTouchInAnyLanguage) {
    for (const char* language : {"ja", "en", "zh"}) {
        engine::setLanguageOverride(language);
        // A new UI for each language, created after the switch. It is not added to the scene, so
        // no frame replaces the text set below with the real balance.
        auto shown = MainUILayer::create(&rules);
        ASSERT_TRUE(shown);
        shown->getCountText()->setString("34,938,123,456");
        // A missing gap counts as 0 and fails the check, so a text that could not be measured does
        // not pass.
        const float gap = shown->getCountText()->getVirtualRenderer()->getClosestInkGap().value_or(0);
        EXPECT_GE(gap, 1.0f) << language;
    }
}

TEST_F(MainUILayerTest, NewMarksFollowWhatCanBeBought) {
    // Compared with the rule itself, so the test does not depend on what a new game can afford.
    EXPECT_EQ(isShown("new_icon_cat"), isExistNewCat());
    data().currentHoldProduction.fromString("999999999999999999");
    checkNewIcon();
    frame();
    EXPECT_TRUE(isShown("new_icon_cat"));
    EXPECT_TRUE(isShown("new_icon_item"));
}

TEST_F(MainUILayerTest, GoodsWhoseMakingEndedLevelUpWithTheSound) {
    data().currentHoldProduction.fromString("999999999999999999");
    makeGoods(0);
    // Stops one second before the end. The 1.1 s below pass it by 0.1 s, and the level then rises
    // through the running frames alone, without a call from the test.
    run(kGoodsMakeTime - 1.0);
    EXPECT_EQ(getGoodsData(0).level, 0);
    run(1.1);
    EXPECT_EQ(getGoodsData(0).level, 1);
    EXPECT_EQ(testsupport::effectsPlayed(*audio, "levelup.wav"), 1);
}

TEST_F(MainUILayerTest, TheBoostOfferShowsOnlyOnTheHomeScreen) {
    data().boostInducementType = kBoostInducementAD;
    data().boostInducementStartTime = engine::Clock::now();
    frame();
    EXPECT_TRUE(isShown("button_boost"));
    ASSERT_TRUE(press("button_boost"));
    EXPECT_TRUE(data().gameRulesData.isBoost);
    ASSERT_TRUE(press("button_cat"));
    frame();
    EXPECT_FALSE(isShown("button_boost"));
}

TEST_F(MainUILayerTest, ASharedOfferBoostsOnceTheShareCompletes) {
    data().boostInducementType = kBoostInducementSNS;
    data().boostInducementStartTime = engine::Clock::now();
    frame();
    EXPECT_TRUE(ui->getShareBoostBanner()->isVisible());
    ASSERT_TRUE(press("button_twitter"));
    EXPECT_TRUE(ui->isShareBoostPending());
    EXPECT_EQ(hostCalls("launchSNS"), 1);
    EXPECT_FALSE(data().gameRulesData.isBoost);
    // launchSNS is just recorded, so the test reports the return to the foreground itself. That
    // return turns the pending share into a boost, not the press.
    SNSLauncher::onEnterForeground();  // back from the share screen
    EXPECT_TRUE(data().gameRulesData.isBoost);
    EXPECT_FALSE(ui->isShareBoostPending());

    data().boostInducementType = kBoostInducementNone;
    ASSERT_TRUE(press("button_twitter"));
    ASSERT_TRUE(press("button_facebook"));
    // The labels keep the order of the presses. The first share was made under the offer and the
    // other two after it was withdrawn.
    EXPECT_EQ(eventLabels("Boost"), (std::vector<std::string>{"TwitterBoost", "TwitterNormal", "FacebookNormal"}));
}

TEST_F(MainUILayerTest, AShareThatNeverReachedTheServiceStartsNoBoost) {
    data().boostInducementType = kBoostInducementSNS;
    data().boostInducementStartTime = engine::Clock::now();
    frame();
    ASSERT_TRUE(press("button_facebook"));
    ASSERT_TRUE(ui->isShareBoostPending());
    // The failed share clears the pending mark, so the return to the foreground below finds
    // nothing to reward.
    SNSLauncherAndroid::onShareFinished(false); // no browser could open the page
    EXPECT_FALSE(data().gameRulesData.isBoost);
    EXPECT_FALSE(ui->isShareBoostPending());
    SNSLauncher::onEnterForeground(); // and coming back later gives nothing either
    EXPECT_FALSE(data().gameRulesData.isBoost);
}

TEST_F(MainUILayerTest, ShareButtonsWorkWhileAMenuSlides) {
    ASSERT_TRUE(press("button_cat"));
    // Makes sure the slide is still going on. Otherwise the share press would prove nothing about
    // a UI in the middle of a switch.
    ASSERT_TRUE(ui->isChangingMenu());
    ASSERT_TRUE(press("button_facebook"));
    EXPECT_EQ(eventLabels("Boost"), std::vector<std::string>{"FacebookNormal"});
}

TEST_F(MainUILayerTest, TheShareTextHoldsTheBalance) {
    data().currentHoldProduction = 1234;
    // No frame is needed in between, as the text is built from the stored balance and not from the
    // one on screen.
    EXPECT_EQ(ui->makeShareText(), "My cats have shed 1,234 hairballs! #Velune");
    // One hairball is not "1 hairballs".
    data().currentHoldProduction = 1;
    EXPECT_EQ(ui->makeShareText(), "My cats have shed 1 hairball so far! #Velune");
}

} // namespace

namespace {

// Where the main UI's one opener has put each kind of thing it shows.
class MainUIPlacesTest : public uitest::MainUITest {
protected:
    // The drawing position of `node` among its parent's children.
    static std::size_t drawnAt(const engine::Node* node) {
        // The node must have a parent. Positions can be compared between siblings only, and the
        // later one is drawn on top.
        const auto& siblings = node->getParent()->getChildren();
        for (std::size_t i = 0; i < siblings.size(); ++i) {
            if (siblings[i].get() == node) return i;
        }
        return siblings.size();
    }
};

TEST_F(MainUIPlacesTest, MenusDialogsAndScreensEachGoWhereTheMainUIShowsTheirKind) {
    // Must be set before startUI, which is why this fixture does not start the UI in its SetUp as
    // the other one does.
    data().tutorialStep = 0;  // the first tutorial page is due
    startUI();
    run(0.3);
    engine::Node* page = nullptr;
    // Looks at direct children only, so finding the page also proves whose child it is.
    for (const auto& child : ui->getChildren()) {
        if (dynamic_cast<SimpleTutorialLayer*>(child.get())) page = child.get();
    }
    ASSERT_NE(page, nullptr) << "an event dialog is one of the main UI's children";
    EXPECT_EQ(page->getLocalZOrder(), MainUILayer::kZOrderDialog) << "above the tab bar and the board";
    ASSERT_TRUE(press("button_back"));
    run(0.5);

    ASSERT_TRUE(press("button_memo"));
    run(0.3);
    ASSERT_EQ(FakeMenu::created().size(), 1u);
    FakeMenu* menu = FakeMenu::created()[0];
    EXPECT_EQ(menu->getParent(), ui) << "a menu is one of the main UI's children";
    EXPECT_EQ(menu->getLocalZOrder(), MainUILayer::kZOrderMenu) << "below the tab bar";
    ASSERT_TRUE(menu->opener) << "the menu was given the main UI's opener";

    const engine::RefPtr<engine::Node> screen = engine::Node::create();
    // Calls the opener as a real menu would. A bare node is enough, since only its place matters.
    menu->opener(screen);
    EXPECT_EQ(screen->getParent(), scene.get()) << "a menu's screen covers the whole main UI";
    EXPECT_GT(drawnAt(screen.get()), drawnAt(ui)) << "drawn above the main UI";
}

// The how-to promised a gauge of the tap stock that the room never showed;
// a boost now shows its seconds left.
TEST_F(MainUILayerTest, TheGaugeShowsTheTapStockAndABoostsSecondsLeft) {
    struct Case {
        int stock;
        int lit;
    };
    // One pip stands for 20 taps, and a part of 20 counts as a whole pip: 181 lights 10, 180
    // lights 9, and 35 lights 2. The result is held between 0 and 10, which the largest int and
    // the negative stock check.
    for (const Case c : {Case{200, 10}, Case{181, 10}, Case{180, 9}, Case{35, 2}, Case{1, 1}, Case{0, 0},
                         Case{std::numeric_limits<int>::max(), 10}, Case{-7, 0}}) {
        data().gameRulesData.tapHairballNum = c.stock;
        frame();
        for (int pip = 1; pip <= TapStockGauge::kPips; ++pip) {
            EXPECT_EQ(isShown("pip_" + std::to_string(pip)), pip <= c.lit) << c.stock << ", pip " << pip;
        }
    }
    EXPECT_FALSE(isShown("text_boost_seconds"));
    const auto secondsLeft = [this] {
        const auto shownNode = engine::findShownNode(scene.get(), kScreen, "text_boost_seconds");
        return shownNode ? engine::shownText(*shownNode->node) : std::string("<not shown>");
    };
    rules.boostTime.duration = GameData::kBoostTime;
    rules.startBoost();
    frame();
    EXPECT_TRUE(isShown("boost_bar"));
    EXPECT_FALSE(isShown("pip_1")) << "taps take nothing from the stock during a boost";
    EXPECT_EQ(secondsLeft(), "30 s left");
    // Moves the clock without running frames. 30 - 10.5 leaves 19.5 s, shown as 20, so a second
    // that has begun still counts.
    engine::Clock::advance(10.5);
    frame();
    EXPECT_EQ(secondsLeft(), "20 s left");
    // Ends the boost by its flag while seconds are still left, so the bar follows the flag and not
    // the remaining time.
    data().gameRulesData.isBoost = false;
    frame();
    EXPECT_FALSE(isShown("boost_bar"));
    // Only the home screen shows the gauge.
    ASSERT_TRUE(press("button_cat"));
    settle();
    EXPECT_FALSE(isShown("gauge"));
}

// The first return home once brought a break card with nothing to offer; a
// return after a while now says how long it was and what the cats shed.
TEST_F(MainUILayerTest, AReturnAfterAWhileShowsWhatTheCatsShedMeanwhile) {
    // 8140 s away. The odd 40 s are dropped, giving 2 h 15 min on the card.
    rules.awayReport = GameRules::AwayReport{2 * 3600 + 15 * 60 + 40, 170, testsupport::amount("13600")};
    frame();
    settle();
    const auto words = [this](const char* name) {
        const auto shownNode = engine::findShownNode(scene.get(), kScreen, name);
        return shownNode ? engine::shownText(*shownNode->node) : std::string("<not shown>");
    };
    EXPECT_EQ(words("text_away_time"), "You were away for 2 h 15 min.");
    EXPECT_EQ(words("text_away_hairballs"), "Meanwhile your cats shed 170 hairballs.");
    EXPECT_EQ(words("text_away_worth"), "That makes 13,600 in all, waiting on the floor.");
    EXPECT_FALSE(rules.awayReport.has_value()) << "taken";
    ASSERT_TRUE(press("button_back"));
    settle();
    EXPECT_FALSE(isShown("text_away_time"));
}

TEST_F(MainUILayerTest, AShortAbsenceOrOneThatBroughtNothingShowsNoCard) {
    // Each report fails one condition only: 4 minutes is too short although 8 hairballs fell, and
    // a full hour brought none.
    for (const GameRules::AwayReport& report : {GameRules::AwayReport{4 * 60, 8, 80}, GameRules::AwayReport{3600, 0, 0}}) {
        rules.awayReport = report;
        frame();
        settle();
        EXPECT_FALSE(isShown("text_away_time")) << report.secondsAway << " s, " << report.hairballs;
    }
}

TEST_F(MainUILayerTest, TheTimeAwayIsShownInHoursAndWholeMinutes) {
    const std::pair<double, const char*> cases[] = {
        {0, "0 min"}, {299, "4 min"}, {3599, "59 min"}, {3600, "1 h 0 min"}, {8130, "2 h 15 min"},
        {-5, "0 min"}, {std::nan(""), "0 min"}, {1e30, "87840 h 0 min"}};
    // Minutes are cut, not rounded: 299 s is 4 min. Negative and NaN times give 0 min, and 1e30
    // stops at 87840 h, since converting so large a double to an int is undefined.
    for (const auto& [seconds, shown] : cases) EXPECT_EQ(AwayCardLayer::awayTimeText(seconds), shown) << seconds;
    engine::setLanguageOverride("ja");
    EXPECT_EQ(AwayCardLayer::awayTimeText(8130), "2時間15分");
    engine::setLanguageOverride("zh");
    EXPECT_EQ(AwayCardLayer::awayTimeText(420), "7分钟");
}

} // namespace
