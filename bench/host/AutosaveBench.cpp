// What one autosave costs the frame it falls in, in microseconds: the backup
// of the store it is about to replace (host::SaveBackups), then the save of
// the largest game (benchsupport::fillFullRecord) into the store file, as the
// host runs them, on the disk of the temporary folder. Every autosave holds a
// changed game, so every one keeps a backup, and the folder stays at its
// limits (the backup past them goes each time). /0 is the save alone, /1 the
// save with its backup as the game takes it (the store's file linked into
// backups/), /2 with its backup written from the text the store holds (where
// the file cannot be linked); the difference to /0 is the backup's cost. The
// disk's flushes are most of it: the wall time varies with what else the disk
// does, the CPU time much less.

#include "support/FullRecord.h"

#include "host/SaveBackups.h"
#include "host/StoredGame.h"
#include "model/GameData.h"
#include "model/Persistence.h"

#include "engine/base/SettingsStore.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

void BM_Autosave(benchmark::State& state) {
    const auto backup = state.range(0);
    const fs::path dir = fs::temp_directory_path() / "velune-autosave-bench";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string writableDir = dir.string() + "/";
    auto& store = engine::SettingsStore::instance();
    store.open(writableDir + host::kStoreFileName);
    benchsupport::fillFullRecord();
    saveGameData();
    host::SaveBackups backups(writableDir);
    std::int64_t now = 1'800'000'000;
    for (auto _ : state) {
        state.PauseTiming();
        getGameData().recordData.tapCount += 1; // a minute of play changed the game
        now += 60;
        state.ResumeTiming();
        if (backup == 1) benchmark::DoNotOptimize(backups.keepStore(store, now));
        if (backup == 2) benchmark::DoNotOptimize(backups.keepText(store.fileText(), now));
        benchmark::DoNotOptimize(saveGameData());
    }
    store.reset();
    fs::remove_all(dir);
}
BENCHMARK(BM_Autosave)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
