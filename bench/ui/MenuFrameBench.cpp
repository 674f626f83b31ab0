// One frame of the game scene at 720 x 1280, in microseconds, with the cat
// or the goods menu open over the room, against the room alone: updated and
// drawn by the software renderer (whole, or only where the frame changed),
// and updated only. A game well on its way:
// eight cats, six goods made and one being made, so every entry refreshes
// texts and states each frame.

#include "support/GameScene.h"
#include "support/NewGame.h"
#include "support/RedrawShare.h"
#include "ui/CatMenuLayer.h"
#include "ui/GoodsMenuLayer.h"

#include "engine/base/Clock.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneDrawer.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
enum Menu { kNoMenu = 0, kCatMenu = 1, kGoodsMenu = 2 };

// The scene, or null when the room or the menu could not be built.
engine::RefPtr<engine::Scene> startGame(int menu) {
    benchsupport::startNewGame();
    benchsupport::advanceGame();
    engine::RefPtr<engine::Scene> scene = benchsupport::createGameScene();
    if (!scene) return {};
    benchsupport::runScene(scene);
    benchsupport::settleAtHome();
    engine::RefPtr<engine::Node> layer;
    if (menu == kCatMenu) layer = CatMenuLayer::create();
    if (menu == kGoodsMenu) layer = GoodsMenuLayer::create();
    if (menu != kNoMenu && !layer) return {};
    if (layer) scene->getChildren().front()->addChild(layer);
    engine::Director::instance().tick(0.0f);
    return scene;
}

void runFrames(benchmark::State& state, bool draw) {
    engine::Director* director = &engine::Director::instance();
    const engine::RefPtr<engine::Scene> scene = startGame(static_cast<int>(state.range(0)));
    if (!scene) {
        state.SkipWithError("the game scene or the menu could not be built");
        director->reset();
        return;
    }
    std::unique_ptr<engine::Renderer> renderer;
    if (draw) {
        renderer = engine::Renderer::createHeadless(720, 1280);
        engine::Renderer::makeCurrent(renderer.get());
        renderer->setDesignSize(720, 1280);
    }
    const bool partial = state.range(1) != 0;
    benchsupport::RedrawShare redrawn;
    for (auto _ : state) {
        engine::Clock::advance(kFrame);
        director->tick(kFrame);
        if (renderer) {
            if (!partial) renderer->redrawAll();
            renderer->beginFrame();
            engine::SceneDrawer::drawTree(*scene, *renderer);
            renderer->endFrame();
            redrawn.add(*renderer);
        }
    }
    if (renderer) state.counters["redrawn_percent"] = redrawn.percent();
    director->reset();
    engine::Renderer::makeCurrent(nullptr);
}

void BM_MenuFrame(benchmark::State& state) { runFrames(state, true); }
void BM_MenuUpdate(benchmark::State& state) { runFrames(state, false); }

// Arguments: 0 the room alone, 1 with the cat menu, 2 with the goods menu;
// each frame drawn 0 whole, 1 only where it changed.
BENCHMARK(BM_MenuFrame)
    ->ArgsProduct({{kNoMenu, kCatMenu, kGoodsMenu}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuUpdate)
    ->ArgsProduct({{kNoMenu, kCatMenu, kGoodsMenu}, {0}})
    ->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
