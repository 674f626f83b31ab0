/*
 * Resets the engine's shared singletons in one call, then initialises the game's tables and data
 * on top of them.
 */
#include "support/NewGame.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Language.h"
#include "engine/base/Random.h"
#include "engine/base/SettingsStore.h"
#include "engine/core/Director.h"
#include "model/GameTables.h"
#include "model/Persistence.h"

namespace benchsupport {

void startNewGame(const char* language) {
    // The manual clock and the fixed seed come before any game data is made, so times and random
    // numbers drawn later repeat from run to run.
    engine::Clock::useManual(1'800'000'000.0);
    engine::seedRandom(7);
    engine::Director& director = engine::Director::instance();
    director.reset();
    director.setDesignResolutionSize(720, 1280);
    engine::setLanguageOverride(language);
    engine::FileUtils::instance().setSearchPaths({VELUNE_BUILT_DATA});
    engine::AudioEngine::instance().useNullBackend();
    engine::SettingsStore::instance().reset();
    initCalcTable();
    resetGameData();
}

}  // namespace benchsupport
