/*
 * Runs timers and per-frame updates with chosen frame lengths and counts the calls. The main rule
 * checked is that a timer catches up inside a long frame, running once for each interval that has
 * come due. Around it the tests check order within a frame, changes made from inside a callback,
 * and the pausing and cleanup of timers along with their node.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Node.h"

#include "DirectorFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;

class SchedulerTest : public NodeOnSceneFixture {};

// The frame lengths are repeated in turn for as long as the test runs.
struct RunCountCase {
    int runs;
    std::vector<float> frames;
};

TEST_F(SchedulerTest, NRunsEveryIntervalWhateverTheFrameLengths) {
    // "Every 0.05 s with n - 1 repeats" makes exactly n runs, also when one
    // frame spans several intervals.
    const std::vector<RunCountCase> cases = {
        {1, {0.016f}},
        {5, {0.016f}},
        {20, {0.016f}},
        {20, {0.2f}},
        {20, {0.013f, 0.3f, 0.0f, 0.07f}},
        {200, {10.0f}},
    };
    for (const RunCountCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.runs) + " runs, first frame " + std::to_string(c.frames[0]));
        int runs = 0;
        // The first run is not a repeat, so one run means 0 repeats. The key can be used again for
        // the next case because a finished timer unschedules itself.
        node->schedule([&](float) { ++runs; }, 0.05f, static_cast<unsigned>(c.runs - 1), 0.0f, "one");
        // Far more time than any case needs: 20 runs take 1 s, about 63 frames of 0.016 s. A
        // surplus run would show up in the count.
        for (int i = 0; i < 2000; ++i) director().tick(c.frames[i % c.frames.size()]);
        EXPECT_EQ(runs, c.runs);
        EXPECT_FALSE(node->isScheduled("one"));
    }
}

TEST_F(SchedulerTest, DueTimesAtUnevenFrames) {
    std::vector<int> runsAfterFrame;
    int runs = 0;
    node->schedule([&](float) { ++runs; }, 0.1f, kRepeatForever, 0.25f, "delayed");
    // The fourth frame goes from 0.4 to 0.7 and covers three due times, taking the count from 2 to
    // 5. The last ends at 0.71, short of 0.75, and adds none.
    for (const float dt : {0.2f, 0.1f, 0.1f, 0.3f, 0.01f}) {
        director().tick(dt);
        runsAfterFrame.push_back(runs);
    }
    // Due at 0.25, 0.35, 0.45, 0.55, 0.65, 0.75 ...; frames end at 0.2, 0.3,
    // 0.4, 0.7, 0.71.
    EXPECT_EQ(runsAfterFrame, (std::vector<int>{0, 1, 2, 5, 5}));
}

TEST_F(SchedulerTest, UpdatesRunBeforeTimersAndTimersInSchedulingOrder) {
    std::vector<std::string> log;
    struct Updating : Node {
        std::vector<std::string>* log = nullptr;
        void update(float) override { log->push_back("update"); }
    };
    RefPtr<Updating> updating = makeRef<Updating>();
    updating->log = &log;
    scene->addChild(updating);
    // Scheduled as b, then a, so sorting by key would fail the check, and the update is scheduled
    // last to show that it still runs first.
    node->schedule([&](float) { log.push_back("b"); }, 0.0f, "b");
    node->schedule([&](float) { log.push_back("a"); }, 0.0f, "a");
    updating->scheduleUpdate();
    frames({0.016f});
    EXPECT_EQ(log, (std::vector<std::string>{"update", "b", "a"}));
    // The callbacks refer to the local log, so they are withdrawn before it goes out of scope.
    updating->unscheduleUpdate();
    node->unscheduleAllCallbacks();
}

TEST_F(SchedulerTest, ScheduleOnceRunsOnceAfterItsDelayAndCanReArmItself) {
    int runs = 0;
    // Captured by reference so that it can schedule itself, which means it must outlive its
    // timers. The third run finds 3 < 3 false and does not re-arm.
    std::function<void(float)> again = [&](float) {
        if (++runs < 3) node->scheduleOnce(again, 0.2f, "again");
    };
    node->scheduleOnce(again, 0.2f, "again");
    frames({0.19f});
    EXPECT_EQ(runs, 0);
    frames({0.02f});
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(node->isScheduled("again")) << "re-armed from inside its own run";
    frames(10, 0.1f);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(node->isScheduled("again"));
}

TEST_F(SchedulerTest, UnschedulingDuringAFrameStopsLaterRunsInThatFrame) {
    int firstRuns = 0;
    int secondRuns = 0;
    node->schedule(
        [&](float) {
            ++firstRuns;
            // The first timer runs before the second, so the second is gone before its turn.
            // Without these calls a frame of 1 s would hold about ten runs of each.
            node->unschedule("second");
            node->unschedule("first");
        },
        0.1f, "first");
    node->schedule([&](float) { ++secondRuns; }, 0.1f, "second");
    frames({1.0f});
    EXPECT_EQ(firstRuns, 1) << "a timer that unschedules itself runs no catch-up rounds";
    EXPECT_EQ(secondRuns, 0);
}

TEST_F(SchedulerTest, ATimerScheduledDuringAFrameStartsWithTheNextOne) {
    int lateRuns = 0;
    // The late timer has no interval, so it would be due at once if the running frame picked it
    // up.
    node->scheduleOnce([&](float) { node->schedule([&](float) { ++lateRuns; }, 0.0f, "late"); }, 0.0f, "early");
    frames({0.1f});
    EXPECT_EQ(lateRuns, 0);
    frames({0.1f});
    EXPECT_EQ(lateRuns, 1);
}

TEST_F(SchedulerTest, SchedulingAKeyAgainReplacesTheTimer) {
    int oldRuns = 0;
    int newRuns = 0;
    node->schedule([&](float) { ++oldRuns; }, 0.1f, "key");
    // The old timer would have been due several times within the 0.5 s frame; replacing it
    // discards it entirely.
    node->schedule([&](float) { ++newRuns; }, 0.5f, "key");
    frames({0.5f});
    EXPECT_EQ(oldRuns, 0);
    EXPECT_EQ(newRuns, 1);
}

TEST_F(SchedulerTest, PausedAndDetachedNodesKeepTheirTimersWaiting) {
    int runs = 0;
    node->schedule([&](float) { ++runs; }, 0.1f, "tick");
    node->pause();
    frames({0.1f});
    EXPECT_EQ(runs, 0);
    node->resume();
    // One run and not two: the time that passed while paused is not owed.
    frames({0.1f});
    EXPECT_EQ(runs, 1);
    // Without cleanup the timer stays registered and waits, then goes on when the node returns to
    // the scene.
    node->removeFromParentAndCleanup(false);
    frames({0.1f});
    EXPECT_EQ(runs, 1) << "not in the running scene";
    scene->addChild(node);
    frames({0.1f});
    EXPECT_EQ(runs, 2);
    node->removeFromParent();
    EXPECT_FALSE(node->isScheduled("tick")) << "cleanup unschedules";
}

TEST_F(SchedulerTest, ANodeRemovingItselfFromItsOwnTimerOrUpdate) {
    struct SelfRemoving : Node {
        int updates = 0;
        void update(float) override {
            ++updates;
            removeFromParent();
        }
    };
    RefPtr<SelfRemoving> updating = makeRef<SelfRemoving>();
    SelfRemoving* raw = updating.get();
    scene->addChild(updating);
    raw->scheduleUpdate();
    // The scene now keeps the node alive, and update gives that up in the middle of its own call.
    // The scheduler must not let the object go before the call returns.
    updating.reset();

    Node* timed = node.get();
    int runs = 0;
    timed->schedule(
        [timed, &runs](float) {
            ++runs;
            timed->removeFromParent();
        },
        0.1f, "remove");
    // The same for a timer. The frame spans ten intervals, but the removal cancels the catch-up
    // after one run.
    node.reset();
    frames({1.0f, 1.0f});
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(SchedulerTest, TimersWithoutANodeAndBadArguments) {
    testsupport::LogCapture log;
    Scheduler& scheduler = director().getScheduler();
    int runs = 0;
    // With no target the timer does not depend on a node. One repeat means two runs, at 0.5 and
    // 1.0, both inside the 2 s frame.
    scheduler.schedule([&](float) { ++runs; }, nullptr, 0.5f, 1, 0.0f, "global");
    scheduler.schedule([&](float) { ++runs; }, nullptr, 0.5f, 1, 0.0f, "");
    frames({2.0f});
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(log.lines.size(), 1u) << "an empty key is refused";
}

TEST_F(SchedulerTest, DirectorPauseHoldsTimers) {
    int runs = 0;
    node->schedule([&](float) { ++runs; }, 0.1f, "tick");
    director().pause();
    // This frame would cover ten intervals. None of them is made up after resuming, when 0.1 s
    // gives a single run.
    frames({1.0f});
    EXPECT_EQ(runs, 0);
    director().resume();
    frames({0.1f});
    EXPECT_EQ(runs, 1);
}

} // namespace
