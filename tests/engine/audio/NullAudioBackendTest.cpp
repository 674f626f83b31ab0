/*
 * Checks the null backend as a simulation of playback: it makes no sound but tracks which music
 * and effects are playing, paused or loaded. Time comes from the manual clock, so advancing it
 * past a file's length ends a one-shot sound at once and without waiting. The tests act through
 * the engine and compare its answers with the backend's own state.
 */
#include "AudioTestFixture.h"

using audiotest::AudioTest;
using engine::Clock;

TEST_F(AudioTest, OneTrackAtATime) {
    audio.playBackgroundMusic("sound/bgm/calm.wav", true);
    // Starting a second track replaces the first, and the loop flag now follows the new call.
    audio.playBackgroundMusic("sound/bgm/short.wav", false);
    EXPECT_EQ(null->currentMusic(), path("sound/bgm/short.wav"));
    EXPECT_FALSE(null->musicLoops());

    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(null->currentMusic(), "");
    // Stopping keeps the decoded data.
    EXPECT_EQ(null->loadedMusic().count(path("sound/bgm/short.wav")), 1u);
}

TEST_F(AudioTest, PausedMusicIsNotPlayingAndResumesWhereItWas) {
    audio.playBackgroundMusic("sound/bgm/short.wav", false); // 2 s
    Clock::advance(1.5);
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_TRUE(null->isMusicPaused());

    // Only 1.5 s of the 2 s track have been played. The 60 s spent paused must not use up the
    // remaining half second.
    Clock::advance(60.0); // paused time does not count
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    // Played time is now 1.5 + 0.4 = 1.9 s, just short of the end; the next 0.2 s bring it to 2.1
    // s.
    Clock::advance(0.4);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    Clock::advance(0.2);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying()); // 2 s of playing time have passed
}

TEST_F(AudioTest, AOneShotTrackEndsAfterItsLengthAndALoopNever) {
    audio.playBackgroundMusic("sound/bgm/short.wav", false);
    Clock::advance(1.99);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    // 1.99 + 0.02 = 2.01 s, just past the length of 2 s.
    Clock::advance(0.02);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // A track that ran out leaves no current music, the same state as after an explicit stop.
    EXPECT_EQ(null->currentMusic(), "");

    audio.playBackgroundMusic("sound/bgm/short.wav", true);
    // An hour is 1800 times the track's length, and a looping track still counts as playing.
    Clock::advance(3600.0);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
}

TEST_F(AudioTest, PausingNothingIsHarmless) {
    audio.pauseBackgroundMusic();
    audio.resumeBackgroundMusic();
    audio.pauseAllEffects();
    audio.resumeAllEffects();
    // Resuming with nothing paused must not start anything.
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_TRUE(null->playingEffects().empty());
}

TEST_F(AudioTest, EffectsEndAfterTheirLengthUnlessTheyLoop) {
    const auto tap = audio.playEffect("sound/se/tap.wav");  // 0.1 s
    const auto hum = audio.playEffect("sound/se/long.wav", true);
    const auto once = audio.playEffect("sound/se/long.wav"); // 1 s
    // At 0.5 s the 0.1 s tap has ended, while the 1 s effect is halfway through and the loop goes
    // on.
    Clock::advance(0.5);
    EXPECT_EQ(null->playingEffects(), (std::set<engine::AudioEffectId>{hum, once}));
    audio.pauseAllEffects();
    // Ten paused seconds would finish the one-shot effect if they counted.
    Clock::advance(10.0);
    audio.resumeAllEffects();
    EXPECT_EQ(null->playingEffects(), (std::set<engine::AudioEffectId>{hum, once}));
    // Played time of the one-shot effect is 0.5 + 0.6 = 1.1 s, beyond its 1 s, so only the loop
    // remains.
    Clock::advance(0.6);
    EXPECT_EQ(null->playingEffects(), (std::set<engine::AudioEffectId>{hum}));
    EXPECT_NE(tap, hum);
}

TEST_F(AudioTest, StoppingEffects) {
    // Both effects loop, so they can only leave the playing set by being stopped.
    const auto a = audio.playEffect("sound/se/long.wav", true);
    const auto b = audio.playEffect("sound/se/tap.wav", true);
    audio.stopEffect(a);
    audio.stopEffect(a); // twice is harmless
    EXPECT_EQ(null->playingEffects(), (std::set<engine::AudioEffectId>{b}));
    audio.stopAllEffects();
    EXPECT_TRUE(null->playingEffects().empty());
}

TEST_F(AudioTest, UnloadingAnEffectStopsItsCopiesSoItCanRestart) {
    audio.preloadEffect("sound/se/long.wav");
    audio.playEffect("sound/se/long.wav");
    const auto tap = audio.playEffect("sound/se/tap.wav");
    audio.unloadEffect("sound/se/long.wav");
    // Unloading removes the playing copies of that file and its loaded data, but leaves other
    // effects alone.
    EXPECT_EQ(null->playingEffects(), (std::set<engine::AudioEffectId>{tap}));
    EXPECT_EQ(null->loadedEffects().count(path("sound/se/long.wav")), 0u);

    // Playing an unloaded name works without another preload and gives a new playing effect.
    const auto again = audio.playEffect("sound/se/long.wav");
    EXPECT_EQ(null->playingEffects().count(again), 1u);
}

TEST_F(AudioTest, CallsAreRecordedInOrder) {
    audio.preloadBackgroundMusic("sound/bgm/calm.wav");
    audio.playBackgroundMusic("sound/bgm/calm.wav", true);
    audio.pauseBackgroundMusic();
    audio.pauseAllEffects();
    audio.resumeBackgroundMusic();
    audio.resumeAllEffects();
    audio.stopBackgroundMusic();
    std::vector<std::string> ops;
    for (const auto& c : null->calls()) ops.push_back(c.op);
    // The backend records its own names for the operations, for example playMusic for
    // playBackgroundMusic. The comparison fails on an extra, missing or reordered call.
    EXPECT_EQ(ops, (std::vector<std::string>{"preloadMusic", "playMusic", "pauseMusic", "pauseAllEffects",
                                             "resumeMusic", "resumeAllEffects", "stopMusic"}));
}
