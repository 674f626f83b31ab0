// The settings store file as the game finds it at launch: opened, the saved
// game loaded from it (repaired, kept aside or replaced by a new game), and
// written back. Nothing may crash, hang or lose the file's bytes unseen.

#include "FuzzTarget.h"

#include "model/GameData.h"
#include "model/Persistence.h"

#include "engine/base/FileIO.h"
#include "engine/base/FileUtils.h"
#include "engine/base/SettingsStore.h"


namespace {

std::string storePath() { return fuzz::scratchDir() + "/settings.store"; }

} // namespace

namespace fuzz {

std::vector<std::string> generatedSeeds() {
    setUpOnce();
    setUpGameTablesOnce();
    engine::FileUtils::instance().setWritablePath(scratchDir());
    std::vector<std::string> seeds;
    auto& store = engine::SettingsStore::instance();
    for (int cats : {1, 5}) {
        clearScratchDir();
        store.open(storePath());
        getGameData() = GameData();
        loadGameDataAtLaunch();  // a new game
        for (int i = 0; i < cats; ++i) getGameData().catData[static_cast<std::size_t>(i)] = {.isUnlock = true, .level = 3 * i + 1};
        getGameData().currentHoldProduction.fromString("123456789012345678901234567890");
        saveGameData();
        store.setInteger("appStartCount", 4);
        store.setBool("isDisableReviewDialog", true);
        seeds.push_back(engine::readTextFile(storePath()).value_or(""));
        store.reset();
    }
    clearScratchDir();
    return seeds;
}

} // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::setUpOnce();
    fuzz::setUpGameTablesOnce();
    engine::FileUtils::instance().setWritablePath(fuzz::scratchDir());
    fuzz::clearScratchDir();
    if (!fuzz::writeScratchFile("settings.store", data, size)) return 0;
    auto& store = engine::SettingsStore::instance();
    store.open(storePath());
    getGameData() = GameData();
    loadGameDataAtLaunch();
    saveGameData();
    // What was written back opens and loads again.
    if (!store.open(storePath()) || !loadGameDataV1() || !loadGameDataV2()) std::abort();
    store.reset();
    return 0;
}
