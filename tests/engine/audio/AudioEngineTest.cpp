/*
 * Drives the audio engine against a backend that records what it is told instead of sounding it.
 * The tests make their requests through the fixture's `audio`, then read the calls, the current
 * music and the volumes back from `null`. Names are resolved to full paths on the way, so the
 * recorded path shows which file was chosen. The record grows with each call, so a test that cares
 * only about later calls clears it first.
 */
#include "AudioTestFixture.h"

#include "support/DataDir.h"
#include "support/LogCapture.h"

#include <filesystem>

#include <set>

using audiotest::AudioTest;

TEST_F(AudioTest, NamesAreFoundThroughTheSearchPaths) {
    testsupport::TempDir first;
    audiotest::writeSilentWav(first.file("sound/se/tap.wav"), 0.1);
    // Only tap.wav is written into the first folder, so calm.wav has to be found by moving on to
    // the second.
    engine::FileUtils::instance().setSearchPaths({first.path().string() + "/", dir.path().string() + "/"});

    audio.playEffect("sound/se/tap.wav");
    audio.playBackgroundMusic("sound/bgm/calm.wav", true);

    ASSERT_EQ(null->calls().size(), 2u);
    EXPECT_EQ(null->calls()[0].path, first.file("sound/se/tap.wav")); // the first path that holds it
    EXPECT_EQ(null->calls()[1].path, path("sound/bgm/calm.wav"));
}

TEST_F(AudioTest, AMissingFileLogsOneLineAndPlaysNothing) {
    audio.playBackgroundMusic("sound/bgm/calm.wav", true);
    // Drops the call that started the track, so the check for an empty record covers only the
    // requests for missing files.
    null->clearCalls();
    testsupport::LogCapture log;

    EXPECT_EQ(audio.playEffect("sound/se/nothing.wav"), 0u);
    audio.playBackgroundMusic("sound/bgm/nothing.wav", false);
    audio.preloadEffect("sound/se/nothing.wav");
    audio.unloadEffect("sound/se/nothing.wav"); // harmless, not logged

    EXPECT_TRUE(null->calls().empty());
    // One line each for the effect, the music and the preload; the unload adds none.
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_TRUE(log.contains("sound/se/nothing.wav"));
    EXPECT_TRUE(log.contains("sound/bgm/nothing.wav"));
    // The track that was playing goes on.
    EXPECT_EQ(null->currentMusic(), path("sound/bgm/calm.wav"));
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
}

// The browser's data carries the music only as Ogg Vorbis, beside the name
// the game asks for; where the WAV is there, it is what plays.
TEST_F(AudioTest, ATrackMissingAsWavPlaysItsOggEditionAndOnlyThen) {
    // The calm track now exists in both formats, while quiet has only its Ogg copy.
    const std::string ogg = testsupport::dataDir() + "/sound/bgm/boost.ogg";
    std::filesystem::copy_file(ogg, path("sound/bgm/quiet.ogg"));
    std::filesystem::copy_file(ogg, path("sound/bgm/calm.ogg"));
    testsupport::LogCapture log;

    audio.playBackgroundMusic("sound/bgm/quiet.wav", false);
    EXPECT_EQ(null->currentMusic(), path("sound/bgm/quiet.ogg"));
    audio.preloadBackgroundMusic("sound/bgm/calm.wav");
    audio.playBackgroundMusic("sound/bgm/calm.wav", true);
    EXPECT_EQ(null->currentMusic(), path("sound/bgm/calm.wav"));
    EXPECT_TRUE(null->loadedMusic().contains(path("sound/bgm/calm.wav")));
    // Falling back to the Ogg edition counts as finding the file, so nothing is reported as
    // missing.
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(AudioTest, EffectIdsAreNeverZeroAndNeverRepeat) {
    std::set<engine::AudioEffectId> ids;
    engine::AudioEffectId last = 0;
    for (int i = 0; i < 20; ++i) {
        // Alternating two files shows that the ids come from one sequence, not from a count per
        // file.
        const auto id = audio.playEffect(i % 2 ? "sound/se/tap.wav" : "sound/se/long.wav");
        // Rising strictly from 0 already rules out both zero and a repeat; the set below confirms
        // it.
        EXPECT_GT(id, last);
        last = id;
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 20u);
    EXPECT_EQ(ids.count(0), 0u);
}

TEST_F(AudioTest, EffectsArePassedOnWithTheirSettings) {
    const auto id = audio.playEffect("sound/se/tap.wav", true, 2.0f, -3.0f, 0.5f);
    const auto& call = null->calls().back();
    EXPECT_EQ(call.op, "playEffect");
    // The id handed to the caller is the one the backend received, so a later stop can name the
    // same sound.
    EXPECT_EQ(call.id, id);
    EXPECT_TRUE(call.loop);
    EXPECT_FLOAT_EQ(call.pan, -1.0f); // clamped to full left
    EXPECT_FLOAT_EQ(call.value, 0.5f);
}

TEST_F(AudioTest, VolumesAreClampedAndOutliveABackend) {
    struct Case {
        float given;
        float kept;
    };
    // Values inside 0 to 1 pass unchanged and others move to the nearer end: -0.5 becomes 0 and 7
    // becomes 1. The engine and the backend must agree after each change.
    for (const Case c : {Case{-0.5f, 0.0f}, Case{0.0f, 0.0f}, Case{0.2f, 0.2f}, Case{1.0f, 1.0f}, Case{7.0f, 1.0f}}) {
        audio.setBackgroundMusicVolume(c.given);
        audio.setEffectsVolume(c.given);
        EXPECT_FLOAT_EQ(audio.backgroundMusicVolume(), c.kept) << c.given;
        EXPECT_FLOAT_EQ(null->musicVolume(), c.kept) << c.given;
        EXPECT_FLOAT_EQ(audio.effectsVolume(), c.kept) << c.given;
        EXPECT_FLOAT_EQ(null->effectsVolume(), c.kept) << c.given;
    }
    audio.setBackgroundMusicVolume(0.2f);
    audio.setEffectsVolume(0.0f);
    // The new backend has been told nothing by the test, so its volumes can only come from the
    // engine. Two different values would also expose a mix-up between music and effects.
    auto& fresh = audio.useNullBackend();
    EXPECT_FLOAT_EQ(fresh.musicVolume(), 0.2f);
    EXPECT_FLOAT_EQ(fresh.effectsVolume(), 0.0f);
}

TEST_F(AudioTest, MutedSoundStillPlays) {
    audio.setEffectsVolume(0.0f);
    audio.setBackgroundMusicVolume(0.0f);
    audio.playBackgroundMusic("sound/bgm/calm.wav", true);
    // Volume 0 is not a reason to skip a sound: the effect still gets a real id and is listed as
    // playing.
    EXPECT_NE(audio.playEffect("sound/se/tap.wav"), 0u);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(null->playingEffects().size(), 1u);
}

TEST_F(AudioTest, StopWithIdZeroDoesNothing) {
    // Zero is what playEffect returns when nothing was played, so a caller may pass that result on
    // without checking it.
    audio.stopEffect(0);
    EXPECT_TRUE(null->calls().empty());
}
