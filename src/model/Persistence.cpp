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

#include <filesystem>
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

// "VASD-unreadable-20261222-230347.bin", with "-2", "-3" ... when a file of
// that second already exists.
std::string unusedKeptPath(const std::string& key) {
    const std::string stem = engine::FileUtils::instance().writablePath() + key + "-unreadable-" +
                             engine::timestampForFileName(engine::Clock::nowSeconds());
    std::string path = stem + ".bin";
    std::error_code error;
    for (int n = 2; std::filesystem::exists(path, error); ++n) path = stem + "-" + std::to_string(n) + ".bin";
    return path;
}

// Copies the unreadable V1 bytes out of the store before a new game
// overwrites them.
void keepUnreadableSaveData() {
    const std::string key = Common::getKeySaveData();
    const SaveBytes bytes = store().getData(key);
    if (bytes.empty()) return;
    const std::string path = unusedKeptPath(key);
    const std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (engine::writeFileAtomically(path, data)) {
        engine::logWarning("the saved game could not be read; its " + std::to_string(bytes.size()) +
                           " bytes are kept in " + path + "; starting a new game");
    } else {
        engine::logError("the saved game could not be read nor kept; starting a new game");
    }
}

void countReset() {
    const std::string key = Common::getKeyResetSaveCount();
    const int count = store().getInteger(key, 0);
    // The first start counts too, without an event.
    if (count > 0) Common::analyticsSendEvent("Error", "Save", "ResetSaveCount", 1);
    store().setInteger(key, count + 1);
}

} // namespace

bool loadGameDataV1() {
    const auto bytes = usableBuffer(Common::getKeySaveData(), checkSaveBufferV1);
    if (bytes) copySaveDataV1(*getSaveDataV1(*bytes));
    return bytes.has_value();
}

bool saveGameDataV1() {
    store().setData(Common::getKeySaveData(), buildSaveDataV1(getGameData()));
    return true;
}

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
    data.recordData.startDate = static_cast<int>(engine::Clock::nowSeconds());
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

bool saveGameDataV2() {
    store().setData(Common::getKeySaveDataV2(), buildSaveDataV2(getGameData()));
    return true;
}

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
