/*
 * Drives a HostSession directly or through a HeadlessHost and checks what the application hears,
 * in which order and how often. It covers launch, background and foreground, the backup before
 * each save, the autosave after a minute of play, and work handed over from other threads. Time is
 * moved by hand, through frames, passTime() or a wall clock the test supplies, so minutes and
 * hours pass at once. Where a callback writes into application.calls too, one list shows its place
 * among the lifecycle calls.
 */
#include "host/HeadlessHost.h"

#include "HostFixture.h"

#include "host/ScriptRunner.h"

#include "platform/LocalNotification.h"
#include "platform/MainThreadHandoff.h"
#include "platform/SNSLauncher.h"

#include "engine/base/Clock.h"

namespace {

class HostSessionTest : public hosttest::HostFixture {};

// The session counts as in front from the start, so the first enterForeground() is no change and
// must not reach the application.
TEST_F(HostSessionTest, LifecycleChangesReachTheApplicationOncePerChange) {
    ASSERT_TRUE(session->launch());
    session->enterForeground(); // already in front
    session->enterBackground();
    session->enterBackground();
    session->enterForeground();
    EXPECT_EQ(application.calls, (std::vector<std::string>{"launch", "background", "foreground"}));
}

// The game sees the shorter side as its width during the launch only: 800x600 is launched as
// 600x800 and is 800 wide again afterwards. Upright and square windows are left as they are.
TEST_F(HostSessionTest, ALandscapeWindowLaunchesTheGameUpright) {
    struct Case {
        float width, height, launchWidth, launchHeight;
    };
    for (const Case& c : {Case{800, 600, 600, 800}, Case{450, 800, 450, 800}, Case{600, 600, 600, 600}}) {
        engine::Director::instance().setFrameSize(c.width, c.height);
        ASSERT_TRUE(session->launch());
        EXPECT_EQ(application.frameAtLaunch.width, c.launchWidth) << c.width << "x" << c.height;
        EXPECT_EQ(application.frameAtLaunch.height, c.launchHeight) << c.width << "x" << c.height;
        EXPECT_EQ(engine::Director::instance().getFrameSize().width, c.width) << "the real window afterwards";
    }
}

// The second enterBackground() is no change and must not bring a backup either. Otherwise a
// repeated event would back up a store that was not saved in between.
TEST_F(HostSessionTest, TheStoreIsBackedUpJustBeforeEachSave) {
    ASSERT_TRUE(session->launch());
    session->setBeforeSave([this] { application.calls.push_back("backup"); });
    session->enterBackground();
    session->enterBackground();
    session->enterForeground();
    session->enterBackground();
    EXPECT_EQ(application.calls,
              (std::vector<std::string>{"launch", "backup", "background", "foreground", "backup", "background"}));
}

TEST_F(HostSessionTest, AMinuteOfPlayAutosavesAfterABackupAndTimeAwayDoesNotCount) {
    ASSERT_TRUE(session->launch());
    session->setBeforeSave([this] { application.calls.push_back("backup"); });
    host::FrameDrawer drawer(*services);
    host::HeadlessHost headless(*session, drawer, nullptr, dir.path().string());
    // Plays by running frames, 60 for each second, since game time moves only with them.
    const auto play = [&](int seconds) {
        for (int i = 0; i < seconds * static_cast<int>(host::kHeadlessFramesPerSecond); ++i) headless.runFrame();
    };
    play(59);
    // That makes 59 * 60 + 1 = 3541 frames, still under a minute. The next play(1) brings them to
    // 3601 and passes it.
    headless.runFrame();
    EXPECT_EQ(application.calls, std::vector<std::string>{"launch"}) << "59 s and a frame";
    play(1);
    EXPECT_EQ(application.calls, (std::vector<std::string>{"launch", "backup", "autosave"}));
    EXPECT_EQ(engine::Director::instance().getTotalFrames(), 60u * 60u + 1u) << "nothing paused";

    // Going to the background saves and starts the minute again; a long
    // time away brings no autosave on return.
    application.calls.clear();
    // Without a new start of the minute, these 30 s and the 59 s after the return would make 89 s
    // and autosave too early.
    play(30);
    headless.enterBackground();
    headless.passTime(3600);
    headless.enterForeground();
    play(59);
    EXPECT_EQ(application.calls, (std::vector<std::string>{"backup", "background", "foreground"}));
    play(1);
    EXPECT_EQ(application.calls.back(), "autosave");
}

// With a wall clock set, the number of frames no longer matters, so a script that runs through
// hours of game time does not save at each of its minutes.
TEST_F(HostSessionTest, AHeadlessRunAutosavesAfterAMinuteOfTheWallClockNotOfGameTime) {
    ASSERT_TRUE(session->launch());
    double wall = 500.0;
    session->autosaveByWallClock([&wall] { return wall; });
    session->setBeforeSave([this] { application.calls.push_back("backup"); });
    host::FrameDrawer drawer(*services);
    host::HeadlessHost headless(*session, drawer, nullptr, dir.path().string());
    const auto seconds = [&](int n) {
        for (int i = 0; i < n * static_cast<int>(host::kHeadlessFramesPerSecond); ++i) headless.runFrame();
    };
    // 600 s of game time in 36000 frames, while the wall clock stands at 500.
    seconds(10 * 60);
    EXPECT_EQ(application.calls, std::vector<std::string>{"launch"}) << "ten game minutes in no wall time";
    wall += 59.9;
    // Changing the clock does nothing by itself; the session looks at it when frames run.
    seconds(1);
    EXPECT_EQ(application.calls, std::vector<std::string>{"launch"}) << "59.9 s of the wall clock";
    wall += 0.1;
    seconds(1);
    EXPECT_EQ(application.calls, (std::vector<std::string>{"launch", "backup", "autosave"}));

    // Wall-clock time in the background does not count either.
    application.calls.clear();
    // Again 30 s before and 59 s after the background must not add up, nor may the 3600 s between
    // them count.
    wall += 30.0;
    seconds(1);
    headless.enterBackground();
    wall += 3600.0;
    headless.enterForeground();
    seconds(1);
    wall += 59.0;
    seconds(1);
    EXPECT_EQ(application.calls, (std::vector<std::string>{"backup", "background", "foreground"}));
    wall += 1.0;
    seconds(1);
    EXPECT_EQ(application.calls.back(), "autosave");
}

// Of the four frames only the first and the last are counted; the two between them fall in the
// background.
TEST_F(HostSessionTest, FramesStopWhileTheApplicationDoesNotAnimate) {
    session->frame(0.1f);
    session->enterBackground();
    session->frame(0.1f);
    session->frame(0.1f);
    session->enterForeground();
    session->frame(0.1f);
    EXPECT_EQ(engine::Director::instance().getTotalFrames(), 2u);
}

TEST_F(HostSessionTest, WorkFromOtherThreadsRunsInTheNextFrame) {
    int ran = 0;
    MainThreadHandoff::post([&ran] { ++ran; });
    // post() only queues the work, so nothing has run before the next frame.
    EXPECT_EQ(ran, 0);
    session->enterBackground();
    // A frame of no length in the background draws nothing, yet it must still run the queued work.
    session->frame(0.0f);
    EXPECT_EQ(ran, 1) << "also while in the background";
}

TEST_F(HostSessionTest, HeadlessFramesMoveTheManualClock) {
    host::FrameDrawer drawer(*services);
    host::HeadlessHost headless(*session, drawer, nullptr, dir.path().string());
    const double start = engine::Clock::now();
    // 60 frames make one second of the manual clock; the small tolerance allows for rounding in
    // the sum.
    for (int i = 0; i < 60; ++i) headless.runFrame();
    EXPECT_NEAR(engine::Clock::now() - start, 1.0, 1e-9);

    // Away: a reminder due meanwhile is shown without any frame.
    LocalNotification::schedule(0, 100, "come back", 2);
    headless.enterBackground();
    // One second more than the 100 the reminder was scheduled with, so it is due within this span.
    headless.passTime(101);
    EXPECT_TRUE(services->reminders().scheduled().empty());
    headless.enterForeground();
    EXPECT_FALSE(headless.screenshot("x.png")) << "no renderer: the command fails instead of crashing";
}

} // namespace
