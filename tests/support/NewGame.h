#pragma once
// What every headless test of the game's scenes starts from: a new game on
// the manual clock with the shared generator seeded, a fresh director with
// the portrait design size in English, the recording (null) audio backend
// and an empty settings store; its frames on that clock; and the clean
// slate after it, so nothing of one test's game, content, settings or
// volumes reaches the next.

#include "support/LoadedContent.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Language.h"
#include "engine/base/Random.h"
#include "engine/base/SettingsStore.h"
#include "engine/core/Director.h"
#include "engine/layout/LayoutReader.h"
#include "model/GameTables.h"
#include "model/Persistence.h"
#include "util/AudioManager.h"

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

inline constexpr double kNewGameTime = 1'800'000'000.0;  // 2027-01-15 08:00 UTC
inline constexpr std::uint32_t kNewGameSeed = 20261224;
inline constexpr float kFrame = 1.0f / 60.0f;

// Content is looked for in these folders, in order; layouts read from the
// folders before are forgotten.
inline void useSearchPaths(const std::vector<std::string>& folders) {
    engine::FileUtils::instance().setSearchPaths(folders);
    engine::LayoutReader::purgeCache();
}

// A new game reading its content from `searchPaths`; the backend that
// records what it plays. No scene runs yet (testsupport::runEmptyScene).
inline engine::NullAudioBackend& startNewGame(const std::vector<std::string>& searchPaths,
                                              std::uint32_t seed = kNewGameSeed) {
    engine::Clock::useManual(kNewGameTime);
    engine::seedRandom(seed);
    engine::Director& director = engine::Director::instance();
    director.reset();
    director.setDesignResolutionSize(720, 1280);
    engine::setLanguageOverride("en");
    useSearchPaths(searchPaths);
    engine::NullAudioBackend& audio = engine::AudioEngine::instance().useNullBackend();
    engine::SettingsStore::instance().reset();
    initCalcTable();
    resetGameData();
    return audio;
}

// After the test has let go of its scene: no scene, content, search paths,
// settings, game, recorded sounds, volumes or language of its own; the wall
// clock again.
inline void endNewGame() {
    resetGameData();
    forgetContentAndFolders();
    util::AudioManager::instance().setBGMVolume(1.0f);
    util::AudioManager::instance().setSEVolume(1.0f);
    engine::SettingsStore::instance().reset();
    engine::AudioEngine::instance().useNullBackend();
    engine::setLanguageOverride("");
    engine::Clock::useWall();
}

// The clock moves on, then the frame runs, as on screen.
inline void frame(float dt = kFrame) {
    engine::Clock::advance(dt);
    engine::Director::instance().tick(dt);
}

// Frames of kFrame until `seconds` have passed.
inline void run(double seconds) {
    for (double t = 0.0; t < seconds - 1e-9; t += kFrame) frame();
}

} // namespace testsupport
