// Writes the settings store of a game for the notebook's end-to-end script:
// the tutorial seen, the cushion and the box made (so their two stories
// open as the game starts) and lifetime counters of every size, up to the
// largest the game keeps.
//
// usage: make-notebook-save STORE

#include "model/GameData.h"
#include "model/GameTables.h"
#include "model/Persistence.h"

#include "engine/base/SettingsStore.h"

#include <cstdio>

namespace {

constexpr int kTutorialSeen = 5;

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: make-notebook-save STORE\n", stderr);
        return 2;
    }
    if (!engine::SettingsStore::instance().open(argv[1])) return 1;
    initCalcTable();
    resetGameData();
    GameData& data = getGameData();
    data.tutorialStep = kTutorialSeen;
    getGoodsData(0).level = 1;
    getGoodsData(1).level = 1;
    data.recordData.tapCount = 1234;
    data.recordData.tapProduction = 98765;
    data.recordData.totalProduction = GameData::kProductionCountMax;
    data.recordData.bestHoldProduction = 4321;
    data.recordData.tapPointPerOne = 7;
    data.recordData.autoPointPerOne = 0;
    return saveGameData() ? 0 : 1;
}
