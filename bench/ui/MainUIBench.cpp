// What the main UI adds to a frame of the game scene, in microseconds: the
// update of the idle home screen (no dialog, no menu) with the main UI and
// with it taken away; and one listing of the shown named nodes of the whole
// scene, as the `ui` and `press` script commands make it.

#include "app/GameImplLayer.h"
#include "support/GameScene.h"
#include "support/NewGame.h"
#include "ui/MainUILayer.h"

#include "engine/base/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/ui/ShownNodes.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The game scene on an idle home screen; null when it could not be built.
GameImplLayer* startGame() {
    benchsupport::startNewGame();
    const engine::RefPtr<engine::Scene> scene = benchsupport::createGameScene();
    if (!scene) return nullptr;
    benchsupport::runScene(scene);
    benchsupport::settleAtHome();
    auto* game = dynamic_cast<GameImplLayer*>(scene->getChildren()[0].get());
    return game && game->getMainUI() ? game : nullptr;
}

void runFrames(benchmark::State& state, bool withMainUI) {
    engine::Director& director = engine::Director::instance();
    GameImplLayer* game = startGame();
    if (!game) {
        state.SkipWithError("the game scene has no room or no main UI");
        director.reset();
        return;
    }
    if (!withMainUI) game->getMainUI()->removeFromParent();
    for (auto _ : state) {
        engine::Clock::advance(kFrame);
        director.tick(kFrame);
    }
    director.reset();
}

void BM_HomeUpdateWithMainUI(benchmark::State& state) { runFrames(state, true); }
void BM_HomeUpdateWithoutMainUI(benchmark::State& state) { runFrames(state, false); }

void BM_ListShownNodes(benchmark::State& state) {
    engine::Director& director = engine::Director::instance();
    if (!startGame()) {
        state.SkipWithError("the game scene has no room or no main UI");
        director.reset();
        return;
    }
    std::size_t listed = 0;
    for (auto _ : state) {
        const auto shown = engine::findShownNamedNodes(director.getRunningScene(), {0, 0, 720, 1280});
        listed = shown.size();
        benchmark::DoNotOptimize(listed);
    }
    state.counters["nodes"] = static_cast<double>(listed);
    director.reset();
}

BENCHMARK(BM_HomeUpdateWithMainUI)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HomeUpdateWithoutMainUI)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListShownNodes)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
