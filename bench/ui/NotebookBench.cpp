// Opening the notebook's screens on the shipped content, in milliseconds:
// the game menu, the record sheet, and the diary with one and with all
// fifteen stories open (each page's text is laid out and drawn into its
// picture when the diary is built).

#include "ui/GameMenuLayer.h"
#include "ui/RecordLayer.h"
#include "ui/StoryLayer.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/Language.h"
#include "engine/core/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/base/SettingsStore.h"
#include "model/GameData.h"
#include "model/GameTables.h"
#include "model/Persistence.h"

#include <benchmark/benchmark.h>

namespace {

void startGame(int openStories) {
    engine::Clock::useManual(1'800'000'000.0);
    engine::Director* director = &engine::Director::instance();
    director->reset();
    director->setDesignResolutionSize(720, 1280);
    engine::setLanguageOverride("ja");
    engine::FileUtils::instance().setSearchPaths({VELUNE_BUILT_DATA});
    engine::AudioEngine::instance().useNullBackend();
    engine::SettingsStore::instance().reset();
    initCalcTable();
    resetGameData();
    for (int i = 0; i < openStories; ++i) getStoryData(i).isOpen = true;
}

template <class Screen>
void openScreen(benchmark::State& state) {
    startGame(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto screen = Screen::create();
        if (!screen) {
            state.SkipWithError("the screen could not be built from the data folder");
            break;
        }
        benchmark::DoNotOptimize(screen.get());
    }
    engine::Director::instance().reset();
}

BENCHMARK(openScreen<GameMenuLayer>)->Arg(15)->Unit(benchmark::kMillisecond);
BENCHMARK(openScreen<RecordLayer>)->Arg(15)->Unit(benchmark::kMillisecond);
BENCHMARK(openScreen<StoryLayer>)->Arg(1)->Arg(15)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
