// The game scene on the fixture room: music, the boost, the tap-stock
// refill, the background and foreground handlers, the cleaning reminder and
// the banner's lifecycle.

#include "common/Common.h"
#include "app/GameImplLayer.h"
#include "app/GameLayer.h"
#include "room/MainRoomLayer.h"
#include "room/RoomSounds.h"
#include "ui/MainUILayer.h"

#include "platform/ADGConnectionForAndroid.h"
#include "support/FakeHost.h"
#include "room/RoomTestSupport.h"

#include "engine/core/EventDispatcher.h"
#include "engine/core/PlayKeys.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <limits>
#include <string>

namespace {

constexpr engine::Vec2 kOnCat{360, 600};

// Adds to the fixture room a host that accepts reminders and the banner's calls. Tests fill the
// game record before startGame(), because the scene takes its state from there when it is built.
// The game and its room may be used only after that call.
class GameSceneTest : public roomtest::SceneTest {
protected:
    // Also called by hand for each case of the cleaning reminder's test, so it has to prepare a
    // fresh game every time.
    void SetUp() override {
        SceneTest::SetUp();
        host.provideActivity();
        // Takes two integers and two strings; the tests read the id at index 0, the delay at 1 and
        // the text at 3.
        host.provideActivityMethod("sendLocalNotification", "(IILjava/lang/String;Ljava/lang/String;)V");
        // This call takes four strings, two integers and a double and returns a bridge object; the
        // three methods below take and return nothing.
        host.provide(kAdBridgeClassName, "initADG",
                     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IID)Ljava/lang/Object;",
                     engine::HostValue(std::make_shared<engine::HostObject>(kAdBridgeClassName)), true);
        for (const char* method : {"startADG", "hideADG", "pauseADG"}) {
            host.provide(kAdBridgeClassName, method, "()V", {}, false);
        }
    }

    // The game scene takes over from the test's scene, as after the logo.
    void startGame() {
        auto gameScene = GameLayer::createScene();
        director().replaceScene(gameScene);
        // The replacement takes effect in a frame, which also moves the clock on by one frame.
        frame();
        ASSERT_EQ(gameScene->getChildrenCount(), 1u);
        // A plain pointer into the running scene, which owns the layer; replacing the scene makes
        // it stale until the next startGame().
        game = dynamic_cast<GameImplLayer*>(gameScene->getChildren()[0].get());
        ASSERT_TRUE(game);
    }
    MainRoomLayer& room() const { return *game->getRoom(); }
    static void dispatch(const std::string& name, void* userData = nullptr) {
        director().getEventDispatcher().dispatchCustomEvent(name, userData);
    }
    // The application's background and foreground, around time away.
    static void goAway(double seconds) {
        dispatch(Common::getEnterBackgroundEventName());
        // No application object runs here, so the time of leaving, which it would note after the
        // event, is written by hand before the clock moves.
        getGameData().lastBackgroundTime = engine::Clock::now();
        engine::Clock::advance(seconds);
        dispatch(Common::getEnterForegroundEventName());
    }
    // Counts over the whole call log, so results are totals and not the calls since the last
    // check.
    int calls(const std::string& method) const {
        return static_cast<int>(std::count_if(host.calls.begin(), host.calls.end(),
                                              [&](const auto& c) { return c.method == method; }));
    }
    std::string music() const { return audio->currentMusic(); }
    // A game with a boost, a dream under way and tapped hairballs, told `event`.
    void expectStateStoredOn(const std::string& event) {
        startGame();
        game->getRules().startBoost();
        // The dream clock is given 12 seconds and runs for 3 more, so 15 have to be stored.
        game->getRules().dreamTime.resume(12.0);
        game->getRules().dreamWaitTime.restart(engine::Clock::now() - 4.0);
        run(3.0);
        game->getRules().dreamTime.update();  // the dream cycle's own step
        // One tap throws four hairballs. No frame passes before the event, so they are stored
        // although they have only just been thrown.
        room().onTap(kOnCat, 0);
        dispatch(event);
        const GameData::GameRulesData& saved = data().gameRulesData;
        EXPECT_NEAR(saved.boostElapsedTime, 3.0, 0.02);
        // Start times are stored as they are and compared exactly; the elapsed times grow frame by
        // frame and get a tolerance.
        EXPECT_EQ(saved.tapHairballRecoveryStartTime, game->getRules().tapHairballRecoveryTime.start);
        EXPECT_NEAR(saved.dreamElapsedTime, 15.0, 0.02);
        EXPECT_EQ(saved.dreamWaitStartTime, game->getRules().dreamWaitTime.start);
        EXPECT_EQ(data().hairballNum, 4);
    }

    testsupport::FakeHost host;
    GameImplLayer* game = nullptr;
};

TEST_F(GameSceneTest, StartsTheRoomTheMusicAndTheBanner) {
    // Sets the clock apart from the fixture's start, so the last tap time must come from the
    // scene's own start.
    engine::Clock::advance(3.0);
    startGame();
    // The scene notes the time when it is built, one frame before startGame() returns.
    EXPECT_EQ(data().gameRulesData.lastTapTime, engine::Clock::now() - roomtest::kFrame);
    EXPECT_TRUE(music().ends_with(roomsound::kNormalMusic));
    EXPECT_TRUE(audio->musicLoops());
    ASSERT_EQ(calls("initADG"), 1);
    const auto& args = host.calls[0].args;
    EXPECT_EQ(args.at(0), engine::HostValue(Common::getAdIdBanner()));
    EXPECT_EQ(args.at(1), engine::HostValue(std::string("SP")));
    EXPECT_EQ(args.at(2), engine::HostValue(std::string("CENTER")));
    EXPECT_EQ(args.at(3), engine::HostValue(std::string("TOP")));
}

TEST_F(GameSceneTest, TheMainUILiesOverTheRoomAndShowsTheFirstTutorialPage) {
    startGame();
    ASSERT_TRUE(game->getMainUI());
    const auto& children = game->getChildren();
    ASSERT_EQ(children.size(), 2u);
    // Children are kept in drawing order: the room lies at the bottom and the UI covers it.
    EXPECT_EQ(children[0].get(), game->getRoom());
    EXPECT_EQ(children[1].get(), game->getMainUI());
    // The tutorial page is expected only after another frame, not as soon as the scene enters.
    frame();
    EXPECT_EQ(game->getMainUI()->getDialogStep(), MainUILayer::kDialogStepTutorialBG) << "a new game starts the tutorial";
}

TEST_F(GameSceneTest, ABoostRunsThirtySecondsOnceAndBringsTheNormalMusicBack) {
    startGame();
    game->getRules().startBoost();
    EXPECT_TRUE(data().gameRulesData.isBoost);
    EXPECT_TRUE(music().ends_with(roomsound::kBoostMusic));
    // The boost track plays once, unlike the normal music, so its end can bring the normal music
    // back.
    EXPECT_FALSE(audio->musicLoops());
    const double started = game->getRules().boostTime.start;
    run(5.0);
    // Counts every audio call so far, so even a restart of the same track would show.
    const std::size_t musicCalls = audio->calls().size();
    game->getRules().startBoost();  // pressed again: neither boost nor music restarts
    EXPECT_EQ(game->getRules().boostTime.start, started);
    EXPECT_EQ(audio->calls().size(), musicCalls);
    // 5 and 24.9 seconds make 29.9, just short of the end; the 0.2 below pass 30.
    run(24.9);
    EXPECT_TRUE(data().gameRulesData.isBoost);
    run(0.2);
    EXPECT_FALSE(data().gameRulesData.isBoost);
    run(60.0);  // the boost track has ended by now
    EXPECT_TRUE(music().ends_with(roomsound::kNormalMusic));
    EXPECT_FALSE(game->getRules().isBoostBGM);
}

TEST_F(GameSceneTest, TimeAwayDoesNotRunTheBoostDown) {
    startGame();
    game->getRules().startBoost();
    run(10.0);
    goAway(3600.0);
    // 10 seconds before leaving and 19.9 after make 29.9. Had the hour away counted, the boost
    // would be over by now.
    run(19.9);
    EXPECT_TRUE(data().gameRulesData.isBoost);
    run(0.2);
    EXPECT_FALSE(data().gameRulesData.isBoost);
}

TEST_F(GameSceneTest, TheTapStockRefillsTwentyEveryThirtySecondsAndDropsTheRest) {
    data().gameRulesData.tapHairballNum = 150;
    data().gameRulesData.tapHairballRecoveryStartTime = engine::Clock::now();
    // 95 seconds hold three whole intervals of 30, worth 60, with 5 seconds over. 150 and 60 make
    // 210, which is cut to the limit of 200.
    engine::Clock::advance(95.0);
    startGame();
    EXPECT_EQ(data().gameRulesData.tapHairballNum, 200);
    data().gameRulesData.tapHairballNum = 100;
    // If the 5 seconds had been carried over, the next 20 would come after 25 seconds and the
    // stock would already be 120 here.
    run(29.9);
    EXPECT_EQ(data().gameRulesData.tapHairballNum, 100);  // the 5 s over were dropped
    run(0.2);
    EXPECT_EQ(data().gameRulesData.tapHairballNum, 120);
}

TEST_F(GameSceneTest, TheTapStockRefillsWithinRangeWhateverTheStockAndTheClock) {
    // A stock at INT_MAX and a recovery start from the far past: no overflow.
    data().gameRulesData.tapHairballNum = std::numeric_limits<int>::max();
    // The number of intervals since this start does not fit an integer, so it has to be limited
    // before it is converted.
    data().gameRulesData.tapHairballRecoveryStartTime = -1e300;
    startGame();
    // Passes one more interval with the stock already full, which must not lift it above 200.
    run(30.1);
    EXPECT_EQ(data().gameRulesData.tapHairballNum, 200);
}

// Going to the background and an autosave store the same state; only the
// background schedules the cleaning reminder.
TEST_F(GameSceneTest, BackgroundStoresTheClocksAndTheHairballs) {
    expectStateStoredOn(Common::getEnterBackgroundEventName());
    EXPECT_EQ(calls("sendLocalNotification"), 1);
}

TEST_F(GameSceneTest, AutosaveStoresTheClocksAndTheHairballsWithoutAReminder) {
    expectStateStoredOn(Common::getAutosaveEventName());
    EXPECT_EQ(calls("sendLocalNotification"), 0);
}

TEST_F(GameSceneTest, HairballsSavedOnBackgroundComeBackLyingAfterARestart) {
    getCatData(0).tapPoint = 9;
    startGame();
    data().gameRulesData.isBoost = true;
    for (int i = 0; i < 3; ++i) room().onTap(kOnCat, 0);
    run(0.5);  // still flying in
    dispatch(Common::getEnterBackgroundEventName());
    data().lastBackgroundTime = engine::Clock::now();
    // Saving has to follow the event, because it is the event that writes the hairballs into the
    // record.
    ASSERT_TRUE(saveGameData());

    // A new process: the record comes back from the store only.
    director().reset();
    // Empties the record in memory, so that anything found later was loaded from the store.
    getGameData() = GameData();
    loadGameDataAtLaunch();
    // Stands in for the test's first scene, so that startGame() again has a running scene to
    // replace.
    scene = engine::Scene::create();
    director().runWithScene(scene);
    frame();
    startGame();
    const auto& hairballs = room().getHairballPool().getHairballs();
    // Three taps of four hairballs each.
    ASSERT_EQ(hairballs.size(), 12u);
    for (const auto& h : hairballs) {
        // They were saved in flight, yet they return at rest and inside the room's area, with no
        // flight to finish.
        EXPECT_EQ(h->state, Hairball::kHairballStateLying);
        EXPECT_EQ(h->kind, Hairball::kHairballKindTap);
        // Whole division by ten accepts any picture from 50 to 59, so the check does not depend on
        // which one was drawn.
        EXPECT_EQ(h->getImageIndex() / 10, 5);
        EXPECT_TRUE(room().getHairballPool().getArea().containsPoint(h->getPosition()));
    }
}

TEST_F(GameSceneTest, ForegroundAddsWhatWasProducedAway) {
    startGame();
    goAway(45 * 60);
    run(5.0);
    // The room fills with 200 hairballs in 10800 seconds, one every 54. The 2700 seconds away
    // bring 50, and the 5 seconds after them are too few for another.
    EXPECT_EQ(room().getHairballPool().countActive(), 50);
}

TEST_F(GameSceneTest, ForegroundResumesARunningDreamClock) {
    startGame();
    data().gameRulesData.isDreamTimer = true;
    // 20 seconds and the 5 played make 25; the 600 seconds away must not be added.
    game->getRules().dreamTime.resume(20.0);
    run(5.0);
    game->getRules().dreamTime.update();
    goAway(600.0);
    // Carried on from where it stood when the game went away.
    EXPECT_NEAR(game->getRules().dreamTime.elapsed, 25.0, 0.02);
    // The clock is started anew on return. No frame has passed since, so the two times are equal.
    EXPECT_EQ(game->getRules().dreamTime.start, engine::Clock::now());
}

TEST_F(GameSceneTest, TheCleaningReminderComesWhenTheRoomWouldBeFull) {
    struct Case {
        int hairballs;
        bool notifications;
        int expectedDelay;  // -1: no reminder
    };
    // The delay is the number of free places times 54 seconds: 200 free give 10800, one free gives
    // 54. A full room has nothing to wait for, and with notifications off even an empty one sends
    // nothing.
    for (const Case c : {Case{0, true, 10800}, Case{199, true, 54}, Case{200, true, -1}, Case{0, false, -1}}) {
        // Each case gets a fresh fixture, so hairballs of the case before are not counted again.
        SetUp();
        // The search below takes the first reminder it finds, so the log must hold only this
        // case's calls.
        host.calls.clear();
        for (int i = 0; i < c.hairballs; ++i) getHairballData(i) = {0, 1, 51};
        // The entries and their count belong together: the record needs both to describe the
        // hairballs lying in the room.
        data().hairballNum = c.hairballs;
        data().settingData.isNotification = c.notifications;
        startGame();
        dispatch(Common::getEnterBackgroundEventName());
        const auto it = std::find_if(host.calls.begin(), host.calls.end(),
                                     [](const auto& call) { return call.method == "sendLocalNotification"; });
        if (c.expectedDelay < 0) {
            EXPECT_EQ(it, host.calls.end()) << c.hairballs;
        } else {
            ASSERT_NE(it, host.calls.end()) << c.hairballs;
            // The id differs from the 0 that the application's own reminder uses.
            EXPECT_EQ(it->args.at(0), engine::HostValue(1));
            EXPECT_EQ(it->args.at(1), engine::HostValue(c.expectedDelay));
            const std::string text = std::get<std::string>(it->args.at(3));
            EXPECT_TRUE(text.starts_with("The room is full of hairballs (")) << text;
        }
        TearDown();
    }
}

TEST_F(GameSceneTest, TheBannerIsFinishedOnceAndCreatedAgainOnlyAfterThat) {
    startGame();
    // The event carries the address of the text, so both strings have to live until the dispatch
    // is done.
    std::string created = "onCreated";
    std::string destroyed = "onDestroyed";
    const std::string event = Common::getOnActivityLifecycleEventName();
    // A banner exists already since the scene started, so this creation must not add a second one.
    dispatch(event, &created);
    EXPECT_EQ(calls("initADG"), 1);
    dispatch(event, &destroyed);
    // The banner is gone after the first of the two messages; the second must find nothing left to
    // hide.
    dispatch(event, &destroyed);
    EXPECT_EQ(calls("hideADG"), 1);
    dispatch(event, &created);
    EXPECT_EQ(calls("initADG"), 2);
    dispatch(event, nullptr);  // no text: ignored
    EXPECT_EQ(calls("initADG"), 2);
}

TEST_F(GameSceneTest, OpeningTheBannerIsCountedAndOtherMessagesAreNot) {
    // Provided only in this test, because no other one here looks at analytics.
    host.provideActivityMethod("sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V");
    startGame();
    ADGConnectionForAndroid::receiveAdMessage("ADGReceiveAd", "");
    EXPECT_EQ(calls("sendEvent"), 0);
    ADGConnectionForAndroid::receiveAdMessage("ADGOpenUrl", "");
    ASSERT_EQ(calls("sendEvent"), 1);
    const auto& args = host.calls.back().args;
    // Only the end of the category is compared, so a prefix before it does not matter.
    EXPECT_TRUE(std::get<std::string>(args.at(0)).ends_with("GameCount"));
    EXPECT_EQ(args.at(1), engine::HostValue(std::string("Boost")));
    EXPECT_EQ(args.at(2), engine::HostValue(std::string("AdNormal")));
    EXPECT_EQ(args.at(3), engine::HostValue(1));
}

TEST_F(GameSceneTest, HairballsArrivingTogetherPlayTheGatherSoundOnce) {
    for (int i = 0; i < 3; ++i) getHairballData(i) = {0, 1, 51};
    data().hairballNum = 3;
    // A fixed seed makes the random choices in the room the same on every run.
    engine::seedRandom(1);
    startGame();
    for (const auto& h : room().getHairballPool().getHairballs()) {
        h->setPosition(200, 300);
        // Arriving does not play the sound itself but sets a request, which the next frame plays
        // once and clears. Three arrivals before that frame thus share one sound.
        room().getHairballs().onGatherHairball(h.get());
    }
    frame();
    EXPECT_EQ(effectsPlayed(roomsound::kGather), 1);
    EXPECT_FALSE(game->getRules().isGatherSoundRequest);
    // A second frame without new arrivals shows that the request was really used up.
    frame();
    EXPECT_EQ(effectsPlayed(roomsound::kGather), 1);
}

// [SECTION] The keys that play

TEST_F(GameSceneTest, TheKeysTapAndSweepOnlyOnTheHomeScreenWithNothingOverIt) {
    using engine::PlayKey;
    // One object for the process: it passes a key to the handler the game scene has set, and
    // press() tells whether the key did anything.
    engine::PlayKeys& keys = engine::PlayKeys::instance();
    startGame();
    frame();
    ASSERT_NE(game->getMainUI()->getDialogStep(), MainUILayer::kDialogStepNone) << "a new game's tutorial";
    EXPECT_FALSE(keys.press(PlayKey::Tap)) << "the tutorial page is over the room";
    EXPECT_FALSE(keys.press(PlayKey::Sweep));
    EXPECT_EQ(data().recordData.tapCount, InfInt(0));

    // Once the tutorial is done and its page gone.
    data().tutorialStep = 5;
    // An empty scene in between lets the old game scene leave before the new one takes the keys.
    director().replaceScene(engine::Scene::create());
    frame();
    startGame();
    // Gives the home screen time to settle; the keys work only once nothing is open over the room.
    run(0.5);
    ASSERT_TRUE(game->getMainUI()->isHomeScreenIdle());
    EXPECT_TRUE(keys.press(PlayKey::Tap));
    EXPECT_EQ(data().recordData.tapCount, InfInt(1));
    EXPECT_TRUE(keys.press(PlayKey::Sweep));
    EXPECT_TRUE(keys.press(PlayKey::HoldTap));
    EXPECT_TRUE(room().isCatHeldByKey());

    // The cats' tab, by its key: the menu comes over the room, the hold and
    // the sweep end, and the room's keys do nothing until home again.
    EXPECT_TRUE(keys.press(PlayKey::Tab2));
    // The hold and the sweep end in the frame after the menu is opened, not within the key press.
    frame();
    EXPECT_FALSE(room().isCatHeldByKey());
    EXPECT_FALSE(room().isSweepingByKey());
    run(0.5);
    ASSERT_TRUE(game->getMainUI()->getCurrentMenu());
    // The held key may have tapped in the meantime, so the total is read here and not assumed.
    const InfInt taps = data().recordData.tapCount;
    EXPECT_FALSE(keys.press(PlayKey::Tap));
    EXPECT_FALSE(keys.press(PlayKey::HoldTap));
    EXPECT_FALSE(keys.press(PlayKey::Sweep));
    EXPECT_EQ(data().recordData.tapCount, taps);

    EXPECT_TRUE(keys.press(PlayKey::Tab1));
    run(0.5);
    EXPECT_TRUE(keys.press(PlayKey::Tap));
    EXPECT_EQ(data().recordData.tapCount, taps + 1);
}

TEST_F(GameSceneTest, WithoutTheGameSceneThePlayKeysDoNothing) {
    startGame();
    EXPECT_TRUE(engine::PlayKeys::instance().hasHandler());
    director().replaceScene(engine::Scene::create());
    frame();
    // The handler goes with the scene that set it. Kept longer, it would reach into a game that no
    // longer exists.
    EXPECT_FALSE(engine::PlayKeys::instance().hasHandler());
    EXPECT_FALSE(engine::PlayKeys::instance().press(engine::PlayKey::Tap));
}

TEST_F(GameSceneTest, WithoutTheRoomsLayoutsTheSceneStaysEmpty) {
    engine::FileUtils::instance().setSearchPaths({VELUNE_ROOM_FIXTURES "broken/"});
    // Layouts already read stay in memory, and without this the scene would be built from them
    // despite the new path.
    engine::LayoutReader::purgeCache();
    // A scene still comes back, only without the game layer, so the caller gets an empty scene and
    // not null.
    EXPECT_EQ(GameLayer::createScene()->getChildrenCount(), 0u);
}

}  // namespace
