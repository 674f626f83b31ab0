// What saving and loading a full game costs: every cat and goods at the top
// level, every story open, all 256 hairball slots holding 30-digit amounts.
// Saving runs on every background transition and purchase; loading once per
// launch.

#include "common/Common.h"
#include "model/GameData.h"
#include "model/GameTables.h"
#include "model/Persistence.h"
#include "model/ProgressionRules.h"
#include "model/SaveDataWriter.h"

#include "engine/base/SettingsStore.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

namespace {

InfInt amount(const std::string& text) {
    InfInt value;
    value.fromString(text);
    return value;
}

void fillFullRecord() {
    initCalcTable();
    GameData& data = getGameData();
    data = GameData();
    for (auto& cat : data.catData) cat = {.isUnlock = true, .level = 300, .lastSelectTime = 1766448000.5};
    for (auto& goods : data.goodsData) {
        goods.isUnlock = true;
        goods.level = 100;
        goods.makeStartTime = 1766448000.25;
    }
    for (auto& story : data.storyData) story.isOpen = true;
    for (std::size_t i = 0; i < data.hairballData.size(); ++i) {
        data.hairballData[i] = {.kind = 1, .production = amount("123456789012345678901234567" + std::to_string(100 + i)),
                                .imageIndex = static_cast<int>(i % 12)};
    }
    data.hairballNum = GameData::kHairballSlotNum;
    data.currentHoldProduction = amount("987654321098765432109876543210987654321");
    data.recordData.totalProduction = amount("999999999999999999");
    data.lastADBoostInducementTime = 1766448000.75;
    data.placementObjectIndex = {1, 2, 1, 0, 2, 1, 0, 1, 4, 3, 2, 1};
    updateLevelData();
}

void reportSizes(benchmark::State& state) {
    state.counters["v1_bytes"] = static_cast<double>(buildSaveDataV1(getGameData()).size());
    state.counters["v2_bytes"] = static_cast<double>(buildSaveDataV2(getGameData()).size());
}

// Into the store in memory: the cost of building both buffers.
void BM_SaveGameData(benchmark::State& state) {
    engine::SettingsStore::instance().reset();
    fillFullRecord();
    for (auto _ : state) benchmark::DoNotOptimize(saveGameData());
    reportSizes(state);
}
BENCHMARK(BM_SaveGameData)->Unit(benchmark::kMicrosecond);

// Into a store file: both buffers in one rewrite and sync of the file.
void BM_SaveGameDataToFile(benchmark::State& state) {
    const auto path = std::filesystem::temp_directory_path() / "velune-save-bench.store";
    auto& store = engine::SettingsStore::instance();
    store.open(path.string());
    fillFullRecord();
    for (auto _ : state) benchmark::DoNotOptimize(saveGameData());
    reportSizes(state);
    store.reset();
    std::filesystem::remove(path);
}
BENCHMARK(BM_SaveGameDataToFile)->Unit(benchmark::kMicrosecond);

// The launch sequence over a valid store: both loads and the recomputation
// of every derived value.
void BM_LoadAtLaunch(benchmark::State& state) {
    engine::SettingsStore::instance().reset();
    fillFullRecord();
    saveGameData();
    for (auto _ : state) loadGameDataAtLaunch();
    reportSizes(state);
}
BENCHMARK(BM_LoadAtLaunch)->Unit(benchmark::kMicrosecond);

// The two loads alone (verify, check the version, copy the fields).
void BM_LoadGameDataV1V2(benchmark::State& state) {
    engine::SettingsStore::instance().reset();
    fillFullRecord();
    saveGameData();
    for (auto _ : state) {
        benchmark::DoNotOptimize(loadGameDataV1());
        benchmark::DoNotOptimize(loadGameDataV2());
    }
}
BENCHMARK(BM_LoadGameDataV1V2)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
