// One frame of the game scene at 720 x 1280, in microseconds: the shipped
// room with its hairballs lying on the floor, updated and drawn by the
// software renderer, against the update alone; each for an empty room and
// for 256 hairballs (every object of the pool).

#include "app/GameLayer.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Random.h"
#include "engine/base/SettingsStore.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneDrawer.h"
#include "model/GameData.h"
#include "model/GameTables.h"
#include "model/Persistence.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// False when the room could not be built (its layouts or the atlas missing).
bool startGame(int hairballs) {
    engine::Clock::useManual(1'800'000'000.0);
    engine::seedRandom(7);
    engine::Director& director = engine::Director::instance();
    director.reset();
    director.setDesignResolutionSize(720, 1280);
    director.setLanguageOverride("en");
    engine::FileUtils::instance().setSearchPaths({VELUNE_BUILT_DATA});
    engine::AudioEngine::instance().useNullBackend();
    engine::SettingsStore::instance().reset();
    initCalcTable();
    resetGameData();
    for (int i = 0; i < hairballs; ++i) getHairballData(i) = {0, 1, 51 + i % 3};
    getGameData().hairballNum = hairballs;
    const engine::RefPtr<engine::Scene> scene = GameLayer::createScene();
    director.runWithScene(scene);
    director.tick(0.0f);
    return scene->getChildrenCount() == 1;
}

void runFrames(benchmark::State& state, bool draw) {
    std::unique_ptr<engine::Renderer> renderer;
    engine::Director& director = engine::Director::instance();
    if (!startGame(static_cast<int>(state.range(0)))) {
        state.SkipWithError("the game scene has no room");
        director.reset();
        return;
    }
    if (draw) {
        renderer = engine::Renderer::createHeadless(720, 1280);
        director.setFrameSize(720, 1280);
    }
    // The host's loop: update, then draw.
    for (auto _ : state) {
        engine::Clock::advance(kFrame);
        director.tick(kFrame);
        if (renderer) {
            engine::SceneDrawer::drawRunningScene(*renderer);
            renderer->endFrame();
        }
    }
    director.reset();
}

void BM_GameSceneFrame(benchmark::State& state) { runFrames(state, true); }
void BM_GameSceneUpdate(benchmark::State& state) { runFrames(state, false); }

BENCHMARK(BM_GameSceneFrame)->Arg(0)->Arg(256)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameSceneUpdate)->Arg(0)->Arg(256)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
