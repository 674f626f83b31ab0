#include "model/Persistence.h"

#include "model/CatRules.h"
#include "model/GameData.h"
#include "model/GameTables.h"
#include "model/Placement.h"
#include "model/ProgressionRules.h"
#include "model/SaveDataReader.h"
#include "model/SaveDataWriter.h"

#include "common/Common.h"

#include "engine/base/Clock.h"
#include "engine/base/FileIO.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/SettingsStore.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

engine::SettingsStore& store() { return engine::SettingsStore::instance(); }

std::optional<SaveBytes> storedBytes(const std::string& key) {
    if (!store().hasKey(key)) return std::nullopt;
    return store().getData(key);
}

// The stored value of key when it passes check; otherwise nothing, and one
// log line (a missing value is the ordinary first start).
std::optional<SaveBytes> usableBuffer(const std::string& key,
                                      SaveBufferProblem (*check)(const std::optional<SaveBytes>&)) {
    auto bytes = storedBytes(key);
    const SaveBufferProblem problem = check(bytes);
    if (problem == SaveBufferProblem::kNone) return bytes;
    const std::string line = "saved game \"" + key + "\" is " + std::string(describeSaveBufferProblem(problem));
    if (problem == SaveBufferProblem::kMissing) {
        engine::logInfo(line);
    } else {
        engine::logWarning(line);
    }
    return std::nullopt;
}

// Copies the V1 bytes out of the store before they are overwritten, as
// "VASD-unreadable-20261222-230347.bin" ("-2", "-3" ... when a file of that
// second exists). The path, or empty (with `error` set) when they could not
// be kept.
std::string keepSaveDataAside(const SaveBytes& bytes, std::string& error) {
    const std::string stem = engine::FileUtils::instance().writablePath() + Common::getKeySaveData() +
                             "-unreadable-" + engine::timestampForFileName(engine::Clock::nowSeconds());
    const std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return engine::writeToUnusedName(stem, ".bin", data, error);
}

void keepUnreadableSaveData() {
    const SaveBytes bytes = store().getData(Common::getKeySaveData());
    if (bytes.empty()) return;
    std::string error;
    const std::string path = keepSaveDataAside(bytes, error);
    if (path.empty()) {
        engine::logError("the saved game could not be read nor kept (" + error + "); starting a new game");
        return;
    }
    engine::logWarning("the saved game could not be read; its " + std::to_string(bytes.size()) +
                       " bytes are kept in " + path + "; starting a new game");
}

// A save that verified but held values the rules cannot run on: the game
// goes on with the repaired record, and the bytes as they were are kept.
void keepRepairedSaveData(const SaveBytes& bytes, const std::string& repaired) {
    std::string error;
    const std::string path = keepSaveDataAside(bytes, error);
    const std::string kept = path.empty() ? "its bytes could not be kept (" + error + ")"
                                          : "its " + std::to_string(bytes.size()) + " bytes are kept in " + path;
    engine::logWarning("the saved game needed repair (" + repaired + "); " + kept);
}

void countReset() {
    const std::string key = Common::getKeyResetSaveCount();
    // A damaged store may hold any count; it stops at the largest.
    const int count = std::clamp(store().getInteger(key, 0), 0, std::numeric_limits<int>::max() - 1);
    // The first start counts too, without an event.
    if (count > 0) Common::analyticsSendEvent("Error", "Save", "ResetSaveCount", 1);
    store().setInteger(key, count + 1);
}

} // namespace

bool loadGameDataV1() {
    const auto bytes = usableBuffer(Common::getKeySaveData(), checkSaveBufferV1);
    if (!bytes) return false;
    const std::string repaired = copySaveDataV1(*getSaveDataV1(*bytes));
    if (!repaired.empty()) keepRepairedSaveData(*bytes, repaired);
    return true;
}

bool saveGameDataV1() { return store().setData(Common::getKeySaveData(), buildSaveDataV1(getGameData())); }

void resetGameDataV1() {
    GameData& data = getGameData();
    data = GameData();
    if (!data.catData[0].isUnlock) {
        data.catData[0].isUnlock = true;
        setCatLevel(0, 1);
    }
    const double now = engine::Clock::now();
    auto& rules = data.gameRulesData;
    rules.tapHairballRecoveryStartTime = now;
    const float u = engine::randomFloat(0.0f, 1.0f);
    rules.dreamAppearTime =
        GameData::kDreamFirstAppearTimeMin + (GameData::kDreamFirstAppearTimeMax - GameData::kDreamFirstAppearTimeMin) * u;
    rules.dreamWaitStartTime = now;
    data.recordData.startDate = static_cast<std::uint32_t>(engine::Clock::nowSeconds());
    data.lastBackgroundTime = now;
    updateLevelData();
    store().setBool(Common::getKeyIsDisableReviewDialog(), false);
    data.lastADBoostInducementTime = engine::Clock::now();
}

bool loadGameDataV2() {
    const auto bytes = usableBuffer(Common::getKeySaveDataV2(), checkSaveBufferV2);
    if (bytes) copySaveDataV2(*getSaveDataV2(*bytes));
    return bytes.has_value();
}

bool saveGameDataV2() { return store().setData(Common::getKeySaveDataV2(), buildSaveDataV2(getGameData())); }

void resetGameDataV2() {
    GameData& data = getGameData();
    data.gameRulesData.dreamTapHairballCount = 0;
    data.gameRulesData.isDreamTapAppear = false;
    data.placementObjectIndex.fill(-1);
    locateGoodsAtPrescribedPlaceAll();
}

bool saveGameData() {
    engine::SettingsStore::Batch both(store());
    saveGameDataV1();
    saveGameDataV2();
    return both.commit();
}

void resetGameData() {
    resetGameDataV1();
    resetGameDataV2();
}

void loadGameDataAtLaunch() {
    // A new game's buffers and its reset count are written together.
    engine::SettingsStore::Batch fresh(store());
    if (!loadGameDataV1()) {
        keepUnreadableSaveData();
        resetGameDataV1();
        saveGameDataV1();
        countReset();
    }
    if (!loadGameDataV2()) {
        resetGameDataV2();
        saveGameDataV2();
    }
    updateLevelData();
}

void initGameData() {
    initCalcTable();
    loadGameDataAtLaunch();
}
