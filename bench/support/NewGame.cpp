/*
 * Puts the engine's shared singletons and the game data into one fixed starting state, so that
 * runs can be compared; advanceGame then raises that game, taking its times from the clock set
 * here.
 */
#include "support/NewGame.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Language.h"
#include "engine/base/Random.h"
#include "engine/base/SettingsStore.h"
#include "engine/core/Director.h"
#include "model/CatRules.h"
#include "model/GameData.h"
#include "model/GameTables.h"
#include "model/GoodsRules.h"
#include "model/Persistence.h"

namespace benchsupport {

void startNewGame(const char* language) {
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

void advanceGame() {
    for (int cat = 0; cat < 8; ++cat) {
        getCatData(cat).isUnlock = true;
        getCatData(cat).lastSelectTime = engine::Clock::now();
        // Levels spread from 1 for cat 0 to 211 for cat 7.
        setCatLevel(cat, 1 + cat * 30);
    }
    for (int goods = 0; goods < 6; ++goods) {
        getGoodsData(goods).isUnlock = true;
        setGoodsLevel(goods, 1 + goods * 10);
    }
    getGameData().currentHoldProduction.fromString("1000000000000");
    // Goods 6 is the first past the six unlocked above; it is started only once the held amount is
    // set.
    makeGoods(6);
}

}  // namespace benchsupport
