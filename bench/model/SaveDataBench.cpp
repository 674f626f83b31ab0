// What saving and loading a full game costs (benchsupport::fillFullRecord).
// Saving runs on every background transition and purchase; loading once per
// launch.

#include "support/FullRecord.h"

#include "common/Common.h"
#include "model/GameData.h"
#include "model/Persistence.h"
#include "model/SaveDataWriter.h"

#include "engine/base/SettingsStore.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

namespace {

using benchsupport::fillFullRecord;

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
