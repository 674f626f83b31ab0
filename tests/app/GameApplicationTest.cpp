/*
 * Drives the application's launch, background, autosave and foreground entry points and compares
 * what reaches the host, the store, the audio player and the game record. Tests launch first, as
 * the later entry points work on what the launch set up. Those that look at a later step note the
 * number of host calls beforehand and read only the calls after it. The director, the settings
 * store, the audio manager and the game record are shared by the process, so a second application
 * object or a reload sees what the first one left.
 */
#include "app/GameApplication.h"
#include "app/AppStart.h"
#include "app/LogoImplLayer.h"

#include "AppFixture.h"

#include "model/GameData.h"
#include "model/Persistence.h"
#include "platform/SNSLauncher.h"
#include "util/AudioManager.h"

#include "engine/core/EventCustom.h"
#include "engine/core/Scene.h"

#include <cstdint>
#include <limits>

namespace {

using apptest::kLaunchTime;

class GameApplicationTest : public apptest::AppFixture {
protected:
    // Ticks with a zero step, so the scene enters without any time passing for it.
    void launch() {
        ASSERT_TRUE(application.applicationDidFinishLaunching());
        engine::Director::instance().tick(0.0f); // the first scene enters
    }
    // The listener keeps a reference to the log but its own copy of the entry, so the log must
    // outlive every dispatch of the event.
    void listen(const std::string& eventName, std::vector<std::string>& log, const std::string& entry) {
        engine::Director::instance().getEventDispatcher().addCustomEventListener(
            eventName, [&log, entry](engine::EventCustom*) { log.push_back(entry); });
    }

    // Constructed with the fixture but not launched, so a test can first fill the store or change
    // the frame size.
    GameApplication application;
};

TEST_F(GameApplicationTest, LaunchReportsStartAndScreenThenShowsTheLogo) {
    launch();
    // The whole list is compared, so the order counts too. A first start has no earlier one to
    // measure from, which makes its day count the days since the epoch. Sizes are padded to four
    // places: 450 by 800 becomes " 450x 800".
    EXPECT_EQ(hostCalls(), (std::vector<std::string>{
                               "sendEvent AppCount/StartCount/1/1",
                               "sendEvent AppCount/RestartDays/" + std::to_string(apptest::kDaysSinceEpoch) + "/1",
                               "sendEvent Resolution/VisibleSize/ 720x1280/1",
                               "sendEvent Resolution/FrameSize/ 450x 800/1",
                               "sendScreen Logo",
                           }));
    auto* scene = engine::Director::instance().getRunningScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<LogoImplLayer*>(scene->getChildren()[0].get()), nullptr);
    EXPECT_EQ(engine::FileUtils::instance().searchPaths(), std::vector<std::string>{"data/"});
    EXPECT_DOUBLE_EQ(engine::Director::instance().getAnimationInterval(), 1.0 / 60.0);
}

TEST_F(GameApplicationTest, TheDesignResolutionFollowsTheFrameShape) {
    struct Case {
        float width, height, designWidth, designHeight;
    };
    // A frame wider than it is high gets the landscape design; a square one, 600 by 600, counts as
    // portrait.
    for (const Case& c : {Case{450, 800, 720, 1280}, Case{800, 450, 1280, 720}, Case{600, 600, 720, 1280}}) {
        // Each round starts from a reset director, so the design size found below can only come
        // from this round's launch.
        engine::Director::instance().reset();
        engine::Director::instance().setFrameSize(c.width, c.height);
        ASSERT_TRUE(application.applicationDidFinishLaunching());
        const auto design = engine::Director::instance().getDesignResolutionSize();
        EXPECT_EQ(design.width, c.designWidth) << c.width << "x" << c.height;
        EXPECT_EQ(design.height, c.designHeight) << c.width << "x" << c.height;
    }
}

TEST_F(GameApplicationTest, LaunchLeavesEveryKeyInTheStore) {
    auto& store = engine::SettingsStore::instance();
    // Two keys hold values before the launch, to tell a key that is filled in from one that is
    // overwritten.
    store.setInteger(Common::getKeyInterstitialLoadCount(), 3);
    store.setInteger(Common::getKeyDebugLanguageType(), 2);
    launch();
    for (const auto& key : {Common::getKeySaveData(), Common::getKeySaveDataV2(), Common::getKeyResetSaveCount(),
                            Common::getKeyAppPreviousTime(), Common::getKeyAppStartCount(),
                            Common::getKeyAppRestartDays(), Common::getKeyInterstitialLoadCount(),
                            Common::getKeyIsDisableReviewDialog(), Common::getKeyReviewDialogWaitCount(),
                            Common::getKeyDebugLanguageType()}) {
        // Asks for the key itself, since reading a missing integer could look the same as a stored
        // default.
        EXPECT_TRUE(store.hasKey(key)) << key;
    }
    EXPECT_EQ(store.getInteger(Common::getKeyInterstitialLoadCount()), 3) << "written back unchanged";
    EXPECT_EQ(store.getInteger(Common::getKeyDebugLanguageType()), 2);
    // The launch stores its own time as the previous start, from which the next start counts its
    // days.
    EXPECT_EQ(store.getInteger(Common::getKeyAppPreviousTime()), static_cast<int>(kLaunchTime));
    EXPECT_FALSE(store.getData(Common::getKeySaveData()).empty()) << "a new game was stored";
}

// The very first return home once brought the break card with nothing to offer.
TEST_F(GameApplicationTest, AFreshInstallWaitsFiveReturnsHomeForTheFirstInterstitial) {
    launch();
    // A missing count is filled with the maximum, not with zero, whereas the 3 stored in the test
    // above is kept.
    EXPECT_EQ(engine::SettingsStore::instance().getInteger(Common::getKeyInterstitialLoadCount()),
              Common::getInterstitialLoadCountMax());
}

TEST_F(GameApplicationTest, VolumesComeFromTheSavedSwitches) {
    launch();
    EXPECT_FLOAT_EQ(util::AudioManager::instance().getBGMVolume(), 0.2f);
    EXPECT_FLOAT_EQ(util::AudioManager::instance().getSEVolume(), 1.0f);

    getGameData().settingData.isBGM = false;
    getGameData().settingData.isSE = false;
    // The next launch reads the record from the store, so switches changed only in memory would be
    // lost.
    saveGameData();
    GameApplication again;
    ASSERT_TRUE(again.applicationDidFinishLaunching());
    EXPECT_EQ(util::AudioManager::instance().getBGMVolume(), 0.0f);
    EXPECT_EQ(util::AudioManager::instance().getSEVolume(), 0.0f);
    // The manager's volumes alone would not show that the player itself was silenced.
    EXPECT_EQ(audio->musicVolume(), 0.0f) << "silent from the first frame";
}

TEST_F(GameApplicationTest, EachStartCountsAndMeasuresDaysSinceThePrevious) {
    launch();
    engine::Clock::advance(3 * 86400);
    const auto before = host.calls.size();
    // Called without an application object: counting a start needs only the store, the clock and
    // the host. Three times 86400 seconds give exactly 3 days.
    recordAppStart();
    EXPECT_EQ(hostCalls(before),
              (std::vector<std::string>{"sendEvent AppCount/StartCount/2/1", "sendEvent AppCount/RestartDays/3/1"}));
    EXPECT_EQ(engine::SettingsStore::instance().getInteger(Common::getKeyAppRestartDays()), 3);
}

TEST_F(GameApplicationTest, StartCountsAndDaysHoldAtTheEdgesOfTheStoresIntegers) {
    launch();
    auto& store = engine::SettingsStore::instance();
    // One more start would overflow the integer; the count must stay at 2147483647 instead of
    // turning negative.
    store.setInteger(Common::getKeyAppStartCount(), std::numeric_limits<int>::max());
    // 2039-01-01, written as older builds did: wrapped to a negative int.
    store.setInteger(Common::getKeyAppPreviousTime(), static_cast<int>(static_cast<std::uint32_t>(2177452800u)));
    // 2177452800 lies above 2147483647 and is stored as -2117514496. Read back as unsigned it is
    // the old time again, so two days later the difference is 172800 seconds, or 2 days. Taken as
    // signed, the gap would be far larger.
    engine::Clock::set(2177452800.0 + 2 * 86400);
    const auto before = host.calls.size();
    recordAppStart();
    EXPECT_EQ(hostCalls(before), (std::vector<std::string>{"sendEvent AppCount/StartCount/2147483647/1",
                                                           "sendEvent AppCount/RestartDays/2/1"}));
    EXPECT_EQ(store.getInteger(Common::getKeyAppStartCount()), std::numeric_limits<int>::max());
    // The new time is beyond the signed range as well and has to be stored wrapped in the same
    // way.
    EXPECT_EQ(static_cast<std::uint32_t>(store.getInteger(Common::getKeyAppPreviousTime())), 2177452800u + 2 * 86400);
}

TEST_F(GameApplicationTest, BackgroundTellsTheSceneThenReportsSavesAndSchedulesTheReminder) {
    launch();
    std::vector<std::string> order;
    listen(Common::getEnterBackgroundEventName(), order, "event");
    getGameData().foregroundTapCount = 7;
    // Moves away from the launch time, so that the background time checked below cannot be a
    // leftover of the launch.
    engine::Clock::advance(10);
    const auto before = host.calls.size();

    application.applicationDidEnterBackground();

    EXPECT_EQ(order, std::vector<std::string>{"event"});
    const auto calls = hostCalls(before);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], "sendEvent GameCount/TapCount/7/1");
    // 259200 seconds are three days. Only the beginning is compared, so the rest of the reminder's
    // text may change.
    EXPECT_TRUE(calls[1].starts_with("sendLocalNotification 0/259200//not started ")) << calls[1];
    // The count starts again once its 7 taps are reported, so the next report holds new taps only.
    EXPECT_EQ(getGameData().foregroundTapCount, 0);
    EXPECT_DOUBLE_EQ(getGameData().lastBackgroundTime, kLaunchTime + 10);
    EXPECT_TRUE(engine::Director::instance().isPaused());
    EXPECT_FALSE(application.isAnimating());

    // What was saved is what a new launch reads back.
    getGameData().lastBackgroundTime = 0;
    // The field was set to zero in memory, so the expected time can only come from the store.
    ASSERT_TRUE(loadGameDataV1());
    EXPECT_DOUBLE_EQ(getGameData().lastBackgroundTime, kLaunchTime + 10);
}

TEST_F(GameApplicationTest, AutosaveTellsTheSceneAndSavesButThePlayerPlaysOn) {
    launch();
    std::vector<std::string> order;
    listen(Common::getAutosaveEventName(), order, "event");
    getGameData().foregroundTapCount = 7;
    getGameData().hairballNum = 5; // as the scene writes it on the event
    const double lastBackground = getGameData().lastBackgroundTime;
    const auto before = host.calls.size();

    // Shares the event and the save with going to the background, but must leave alone whatever
    // marks the player as gone: the tap count, the background time, the pause and the animation.
    application.applicationWillAutosave();

    EXPECT_EQ(order, std::vector<std::string>{"event"});
    EXPECT_EQ(hostCalls(before), std::vector<std::string>{}) << "no reminder, no analytics event";
    EXPECT_EQ(getGameData().foregroundTapCount, 7);
    EXPECT_DOUBLE_EQ(getGameData().lastBackgroundTime, lastBackground);
    EXPECT_FALSE(engine::Director::instance().isPaused());
    EXPECT_TRUE(application.isAnimating());

    // Cleared first, so that the 5 has to come from the saved record.
    getGameData().hairballNum = 0;
    ASSERT_TRUE(loadGameDataV1());
    EXPECT_EQ(getGameData().hairballNum, 5) << "saved";
}

TEST_F(GameApplicationTest, WithRemindersOffTheBackgroundSchedulesNothing) {
    launch();
    getGameData().settingData.isNotification = false;
    const auto before = host.calls.size();
    application.applicationDidEnterBackground();
    // The tap count is reported even when it is zero; only the reminder depends on the switch.
    EXPECT_EQ(hostCalls(before), std::vector<std::string>{"sendEvent GameCount/TapCount/0/1"});
}

TEST_F(GameApplicationTest, ForegroundCompletesTheShareCancelsRemindersCountsAndTellsTheSceneLast) {
    launch();
    application.applicationDidEnterBackground();
    std::vector<std::string> order;
    host.provideActivityMethod("launchSNS",
                               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
    // The callback does not run at once but waits for the return to the foreground, where it has
    // to come before the event. The host calls are counted after this line, so the launch of the
    // share is not among them.
    SNSLauncher::launchTwitter("t", "u", "i", [&order](bool ok) { order.push_back(ok ? "share ok" : "share failed"); });
    listen(Common::getEnterForegroundEventName(), order, "event");
    const auto before = host.calls.size();

    application.applicationWillEnterForeground();

    EXPECT_EQ(order, (std::vector<std::string>{"share ok", "event"}));
    // A return counts as a start, the second here, with 0 days since the launch on the same day.
    EXPECT_EQ(hostCalls(before), (std::vector<std::string>{"cancelAllLocalNotification",
                                                           "sendEvent AppCount/StartCount/2/1",
                                                           "sendEvent AppCount/RestartDays/0/1"}));
    EXPECT_FALSE(engine::Director::instance().isPaused());
    EXPECT_TRUE(application.isAnimating());
}

TEST_F(GameApplicationTest, AudioPausesInTheBackgroundAndResumesOnReturn) {
    launch();
    // Drops the calls made by the launch, so the list holds only the pause and the resume.
    audio->clearCalls();
    application.applicationDidEnterBackground();
    application.applicationWillEnterForeground();
    std::vector<std::string> ops;
    for (const auto& call : audio->calls()) ops.push_back(call.op);
    EXPECT_EQ(ops, (std::vector<std::string>{"pauseMusic", "pauseAllEffects", "resumeMusic", "resumeAllEffects"}));
}

} // namespace
