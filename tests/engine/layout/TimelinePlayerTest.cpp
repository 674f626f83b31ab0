/*
 * Drives the frame counter on its own, without nodes or a director, by passing time to advance()
 * and recording which frames it reports. Callbacks are set before play(), because play() itself
 * already shows the first frame. The tests cover single and looping plays, pausing, starting a new
 * animation from inside a callback, and extreme rates and times. Where setFps is not called, they
 * rely on 60 frames a second.
 */
#include "engine/layout/TimelinePlayer.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <vector>

namespace {

// Uneven game frame times: short, long, tiny and one that skips many frames.
const double kUnevenTimes[] = {0.004, 0.029, 0.0166, 0.0001, 0.05, 0.013, 0.2, 0.0007, 0.031, 0.017};

// The callbacks hold the recorder's address, so it must stay in place, neither copied nor moved,
// for as long as the player runs.
struct Recorder {
    explicit Recorder(engine::TimelinePlayer& player) {
        player.onFrame = [this](int f) { ++shown[f]; };
        player.onLastFrame = [this] { ++lastFrames; };
    }
    std::map<int, int> shown;
    int lastFrames = 0;
};

TEST(TimelinePlayerTest, OncePlayShowsEveryFrameOnceAndEndsOnTheLast) {
    engine::TimelinePlayer player;
    Recorder rec(player);
    player.play(10, 30, false);
    double elapsed = 0;
    for (int round = 0; round < 3; ++round) {
        for (double dt : kUnevenTimes) {
            player.advance(dt);
            elapsed += dt;
        }
    }
    // Three rounds give about 1.08 s, well over the 20 steps from frame 10 to 30, so the play must
    // have ended.
    ASSERT_GT(elapsed, 21.0 / 60);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.currentFrame(), 30);
    EXPECT_EQ(rec.lastFrames, 1);
    ASSERT_EQ(rec.shown.size(), 21u);
    // The 0.2 s step spans 12 frames; they must be shown one by one and not jumped over.
    for (const auto& [frame, count] : rec.shown) EXPECT_EQ(count, 1) << "frame " << frame;
}

TEST(TimelinePlayerTest, LoopingCallsTheLastFrameOncePerPass) {
    engine::TimelinePlayer player;
    player.setFps(60);
    Recorder rec(player);
    player.play(0, 9, true);  // 10 frames: a pass every 10/60 s
    double elapsed = 0;
    while (elapsed < 1.0 - 1e-9) {  // exactly 60 frames after the first
        for (double dt : kUnevenTimes) {
            // Cuts the last step so that the sum is one second: in the third round 0.8355 + 0.2 is
            // too much, and the step becomes 0.1645.
            if (elapsed + dt > 1.0) dt = 1.0 - elapsed;
            player.advance(dt);
            elapsed += dt;
            if (elapsed >= 1.0 - 1e-9) break;
        }
    }
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(rec.lastFrames, 6);
    EXPECT_EQ(player.currentFrame(), 0);
    for (int f = 1; f <= 9; ++f) EXPECT_EQ(rec.shown[f], 6) << f;
    // Frame 0 is shown once by play() and again by each of the six wraps, the last of them at step
    // 60.
    EXPECT_EQ(rec.shown[0], 7);
}

TEST(TimelinePlayerTest, PauseHoldsTheFrameAndResumeCarriesOn) {
    engine::TimelinePlayer player;
    Recorder rec(player);
    player.play(0, 100, false);
    player.advance(5.0 / 60);
    EXPECT_EQ(player.currentFrame(), 5);
    player.pause();
    player.advance(1.0);
    // Time passed while paused is dropped, not saved up: after resume() two frames lead from 5 to
    // 7.
    EXPECT_EQ(player.currentFrame(), 5);
    EXPECT_FALSE(player.isPlaying());
    player.resume();
    player.advance(2.0 / 60);
    EXPECT_EQ(player.currentFrame(), 7);
    EXPECT_TRUE(player.isPlaying());
}

TEST(TimelinePlayerTest, TheLastFrameCallbackMayStartTheNextAnimation) {
    engine::TimelinePlayer player;
    std::vector<int> shown;
    int passes = 0;
    player.onFrame = [&](int f) { shown.push_back(f); };
    player.onLastFrame = [&] {
        if (++passes == 1) player.play(50, 52, false);
    };
    player.play(0, 2, true);
    player.advance(1.0);  // long frame: the new animation starts afresh
    EXPECT_EQ(passes, 1);
    // The second is worth 60 frames, yet only 1 and 2 are shown before the callback starts frame
    // 50. The rest of that time must not run into the new animation.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 50}));
    player.advance(1.0);
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(player.currentFrame(), 52);
    EXPECT_FALSE(player.isPlaying());
}

TEST(TimelinePlayerTest, ASingleFrameAnimationEndsAtOnce) {
    engine::TimelinePlayer player;
    Recorder rec(player);
    player.play(4, 4, false);
    // The first frame is also the last, so the callback comes from within play(), before any
    // advance().
    EXPECT_EQ(rec.lastFrames, 1);
    EXPECT_FALSE(player.isPlaying());
    player.resume();
    EXPECT_FALSE(player.isPlaying());
}

TEST(TimelinePlayerTest, AbsurdRatesAndHoursLongFramesStillEndQuickly) {
    for (const float fps : {std::numeric_limits<float>::infinity(), 1e30f, std::numeric_limits<float>::quiet_NaN(),
                            0.0f, -5.0f}) {
        engine::TimelinePlayer player;
        player.setFps(fps);
        // NaN fails every comparison, so these two checks also prove that it was replaced by a
        // real number.
        EXPECT_GE(player.fps(), engine::TimelinePlayer::kMinFps) << fps;
        EXPECT_LE(player.fps(), engine::TimelinePlayer::kMaxFps) << fps;
    }
    engine::TimelinePlayer player;
    player.setFps(240);
    int shown = 0;
    player.onFrame = [&](int) { ++shown; };
    player.play(0, 9, true);
    // At 240 frames a second this is about 75.7 billion frames, far more than an int holds and too
    // many to show singly.
    player.advance(10.0 * 365 * 86400);  // ten years in one frame
    EXPECT_LE(shown, 1 + 3 * 10) << "whole passes are skipped, landing where they would";
    const int frame = player.currentFrame();
    player.advance(1.0 / 240);
    // The remainder covers the wrap from frame 9 to 0, as the test does not fix where the long
    // step lands.
    EXPECT_EQ(player.currentFrame(), (frame + 1) % 10);
}

} // namespace
