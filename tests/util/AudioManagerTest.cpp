/*
 * Checks the music and effect calls of the shared AudioManager against a null backend, which logs
 * what it is asked to do instead of making sound. The fixture writes placeholder files into a
 * temporary folder, makes that folder the search path and installs the backend, so the tests can
 * compare its call log and its state. Manager and engine are singletons that outlive a test, so
 * teardown has to put volumes, backend and search path back.
 */
#include "util/AudioManager.h"

#include "support/TempDir.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/base/FileIO.h"
#include "engine/base/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using util::AudioManager;

class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The files only have to exist: a name that resolves to no file makes playSE answer 0,
        // while the text inside is not read as sound.
        for (const char* name : {"sound/bgm/normal.wav", "sound/bgm/boost.wav", "sound/se/tap.wav",
                                 "sound/se/gather.wav"}) {
            std::filesystem::create_directories(std::filesystem::path(dir.file(name)).parent_path());
            ASSERT_TRUE(engine::writeFileAtomically(dir.file(name), "not decoded by the null backend"));
        }
        engine::FileUtils::instance().setSearchPaths({dir.path().string()});
        null = &engine::AudioEngine::instance().useNullBackend();
    }
    void TearDown() override {
        // Some tests leave a volume at 0 or 0.2, and the singleton would carry it into the next
        // test.
        manager().setBGMVolume(1.0f);
        manager().setSEVolume(1.0f);
        engine::AudioEngine::instance().useNullBackend();
        engine::FileUtils::instance().setSearchPaths({});
    }

    static AudioManager& manager() { return AudioManager::instance(); }
    std::string path(const char* name) const { return dir.file(name); }
    std::vector<std::string> ops() const {
        std::vector<std::string> names;
        for (const auto& call : null->calls()) names.push_back(call.op);
        return names;
    }

    testsupport::TempDir dir;
    // Borrowed from the engine and set in SetUp; installing a backend again in TearDown ends its
    // use.
    engine::NullAudioBackend* null = nullptr;
};

TEST_F(AudioManagerTest, IsOneInstance) { EXPECT_EQ(&AudioManager::instance(), &AudioManager::instance()); }

TEST_F(AudioManagerTest, ANewTrackStopsThePreviousOneFirst) {
    manager().playBGM("sound/bgm/normal.wav", true);
    // Drops what the first track logged, so the list below holds the change of track alone.
    null->clearCalls();
    manager().playBGM("sound/bgm/boost.wav", false);

    EXPECT_EQ(ops(), (std::vector<std::string>{"stopMusic", "playMusic"}));
    EXPECT_EQ(null->currentMusic(), path("sound/bgm/boost.wav"));
    EXPECT_FALSE(null->musicLoops());
}

TEST_F(AudioManagerTest, StoppingMusicKeepsItsDataLoaded) {
    manager().playBGM("sound/bgm/normal.wav", true);
    manager().stopBGM();
    EXPECT_FALSE(manager().isPlayingBGM());
    EXPECT_TRUE(null->loadedMusic().contains(path("sound/bgm/normal.wav")));
}

TEST_F(AudioManagerTest, MutingMusicOnlyLowersItsVolume) {
    manager().playBGM("sound/bgm/normal.wav", true);
    manager().setBGMVolume(0.0f);
    // Volume 0 is not a stop: the track goes on, so raising the volume needs no new playBGM.
    EXPECT_TRUE(manager().isPlayingBGM());
    EXPECT_EQ(null->currentMusic(), path("sound/bgm/normal.wav"));
    EXPECT_EQ(null->musicVolume(), 0.0f);
    EXPECT_EQ(manager().getBGMVolume(), 0.0f);

    manager().setBGMVolume(0.2f);
    EXPECT_FLOAT_EQ(null->musicVolume(), 0.2f);
    EXPECT_FLOAT_EQ(manager().getBGMVolume(), 0.2f);
}

TEST_F(AudioManagerTest, TheButtonTapPlaysEvenWithEffectsMuted) {
    manager().setSEVolume(0.0f);
    // Anything logged while setting the volume is dropped, which leaves the tap as the single
    // call.
    null->clearCalls();
    util::playMenuButtonSE();

    ASSERT_EQ(null->calls().size(), 1u);
    const auto& call = null->calls()[0];
    EXPECT_EQ(call.op, "playEffect");
    EXPECT_EQ(call.path, path("sound/se/tap.wav"));
    EXPECT_FALSE(call.loop);
    EXPECT_EQ(call.value, 1.0f) << "full gain: loudness comes only from the effects volume";
    EXPECT_EQ(call.pan, 0.0f);
    EXPECT_EQ(null->effectsVolume(), 0.0f);
}

TEST_F(AudioManagerTest, EffectIdsAreTheEngines) {
    // The same file played twice gives two ids, so stopSE can end one and leave the other; 0 is
    // the answer of a failed play.
    const auto first = manager().playSE("sound/se/gather.wav", false);
    const auto second = manager().playSE("sound/se/gather.wav", true);
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    EXPECT_EQ(null->calls().back().id, second);

    manager().stopSE(first);
    EXPECT_EQ(null->playingEffects(), std::set<engine::AudioEffectId>{second});
    EXPECT_EQ(manager().playSE("sound/se/missing.wav", false), 0u);
}

TEST_F(AudioManagerTest, AllOperationsTakeMusicFirstThenEffects) {
    manager().playBGM("sound/bgm/normal.wav", true);
    manager().playSE("sound/se/gather.wav", true);
    null->clearCalls();

    manager().pauseAll();
    EXPECT_TRUE(null->isMusicPaused());
    EXPECT_TRUE(null->effectsPaused());
    manager().resumeAll();
    EXPECT_TRUE(manager().isPlayingBGM());
    manager().stopAll();
    EXPECT_TRUE(null->playingEffects().empty());

    // Each group call becomes two backend calls, music then effects, so three group calls give six
    // entries.
    EXPECT_EQ(ops(), (std::vector<std::string>{"pauseMusic", "pauseAllEffects", "resumeMusic", "resumeAllEffects",
                                               "stopMusic", "stopAllEffects"}));
    // stopAll, like stopBGM, leaves the track's data loaded.
    EXPECT_TRUE(null->loadedMusic().contains(path("sound/bgm/normal.wav")));
}

TEST_F(AudioManagerTest, PreloadingAndUnloadingReachTheEngine) {
    manager().preloadBGM("sound/bgm/boost.wav");
    manager().preloadSE("sound/se/tap.wav");
    EXPECT_TRUE(null->loadedMusic().contains(path("sound/bgm/boost.wav")));
    EXPECT_TRUE(null->loadedEffects().contains(path("sound/se/tap.wav")));
    manager().unloadSE("sound/se/tap.wav");
    EXPECT_FALSE(null->loadedEffects().contains(path("sound/se/tap.wav")));
}

} // namespace
