// One frame of the game scene at 720 x 1280, in microseconds: the shipped
// room with its hairballs lying on the floor, updated and drawn by the
// software renderer, against the update alone; for an empty room, 64 and
// 256 hairballs (every object of the pool); drawn by the plain path and with
// the software shortcuts (engine::RenderShortcuts), whose ratio is the gain;
// each frame drawn whole or only where it changed (a partial redraw: the
// cat's pose, a counter), whose ratio is that gain.

#include "app/GameLayer.h"
#include "support/GameScene.h"
#include "support/NewGame.h"
#include "support/RedrawShare.h"

#include "engine/base/Clock.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/layout/LayoutReader.h"
#include "model/GameData.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// False when the room could not be built (its layouts or the atlas missing).
// A new game opens on its first tutorial page; atHome closes it first.
bool startGame(int hairballs, bool atHome = true) {
    benchsupport::startNewGame();
    for (int i = 0; i < hairballs; ++i) getHairballData(i) = {0, 1, 51 + i % 3};
    getGameData().hairballNum = hairballs;
    const engine::RefPtr<engine::Scene> scene = benchsupport::createGameScene();
    if (!scene) return false;
    benchsupport::runScene(scene);
    if (atHome) benchsupport::settleAtHome();
    return true;
}

// The drawing path: 0 the plain one, 1 with the software shortcuts, 2 with
// all of them but the translucent fill loop (the dimmed room SDL's way).
void useShortcuts(int path) {
    engine::RenderShortcuts shortcuts;
    if (path == 0) {
        shortcuts.fastTargetFormat = shortcuts.opaqueWithoutBlending = shortcuts.skipCoveredClear =
            shortcuts.scaledPictureCache = shortcuts.translucentFillLoop = false;
    }
    if (path == 2) shortcuts.translucentFillLoop = false;
    engine::Renderer::setShortcuts(shortcuts);
}

void runFrames(benchmark::State& state, bool draw) {
    useShortcuts(static_cast<int>(state.range(1)));
    std::unique_ptr<engine::Renderer> renderer;
    engine::Director& director = engine::Director::instance();
    if (!startGame(static_cast<int>(state.range(0)), state.range(2) == 0)) {
        state.SkipWithError("the game scene has no room");
        director.reset();
        return;
    }
    if (draw) {
        renderer = engine::Renderer::createHeadless(720, 1280);
        director.setFrameSize(720, 1280);
    }
    const bool partial = state.range(3) != 0;
    benchsupport::RedrawShare redrawn;
    // The host's loop: update, then draw.
    for (auto _ : state) {
        engine::Clock::advance(kFrame);
        director.tick(kFrame);
        if (renderer) {
            if (!partial) renderer->redrawAll();
            engine::SceneDrawer::drawRunningScene(*renderer);
            renderer->endFrame();
            redrawn.add(*renderer);
        }
    }
    if (renderer) state.counters["redrawn_percent"] = redrawn.percent();
    if (renderer) state.counters["cached_pictures"] = static_cast<double>(renderer->cachedPictures());
    if (renderer) state.counters["cached_MB"] = static_cast<double>(renderer->cachedPictureBytes()) / (1 << 20);
    director.reset();
    renderer.reset();
    useShortcuts(1);
}

// A finger sweeping the floor of the full room (256 hairballs): one touch
// move dispatched per iteration. Its peer changes the scene graph before
// every move (a z-order that flips), so the dispatcher numbers the whole
// scene again each time, as it did for every touch before it kept the order.
void sweepTouches(benchmark::State& state, bool graphChanges) {
    engine::Director& director = engine::Director::instance();
    if (!startGame(256)) {
        state.SkipWithError("the game scene has no room");
        director.reset();
        return;
    }
    engine::Node* flipping = director.getRunningScene()->getChildren().front().get();
    auto& input = director.getTouchInput();
    input.touchesBegan({{0, {200, 300}}});
    float x = 200;
    int z = 0;
    for (auto _ : state) {
        if (graphChanges) flipping->setLocalZOrder(z ^= 1);
        x = x > 500 ? 200 : x + 3;
        input.touchesMoved({{0, {x, 300}}});
    }
    input.touchesEnded({{0, {x, 300}}});
    director.reset();
}

void BM_TouchMoveFullRoom(benchmark::State& state) { sweepTouches(state, false); }
void BM_TouchMoveFullRoomGraphChanged(benchmark::State& state) { sweepTouches(state, true); }
BENCHMARK(BM_TouchMoveFullRoom)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TouchMoveFullRoomGraphChanged)->Unit(benchmark::kMicrosecond);

// The frame that hands over from the logo to the room: the game scene built
// and entered, with nothing loaded before (cold) and with the room's
// pictures and layouts already loaded, as the logo leaves them (warm).
void buildRoom(benchmark::State& state, bool cold) {
    if (!startGame(0)) {
        state.SkipWithError("the game scene has no room");
        engine::Director::instance().reset();
        return;
    }
    engine::Director& director = engine::Director::instance();
    for (auto _ : state) {
        state.PauseTiming();
        director.reset();
        if (cold) {
            engine::TextureCache::instance().removeAll();
            engine::SpriteFrameCache::instance().removeAll();
            engine::LayoutReader::purgeCache();
        }
        state.ResumeTiming();
        director.runWithScene(GameLayer::createScene());
        director.tick(0.0f);
    }
    director.reset();
}

void BM_HandOverToRoomCold(benchmark::State& state) { buildRoom(state, true); }
void BM_HandOverToRoomWarm(benchmark::State& state) { buildRoom(state, false); }
BENCHMARK(BM_HandOverToRoomCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HandOverToRoomWarm)->Unit(benchmark::kMillisecond);

void BM_GameSceneFrame(benchmark::State& state) { runFrames(state, true); }
void BM_GameSceneUpdate(benchmark::State& state) { runFrames(state, false); }

// Arguments: hairballs, drawing path (0 plain, 1 shortcuts, 2 shortcuts but
// the fill loop), what is up (0 the home screen, 1 the first tutorial page
// over its dimmed room), how a frame is drawn (0 whole, 1 only where it
// changed; the plain path always draws whole).
BENCHMARK(BM_GameSceneFrame)
    ->ArgsProduct({{0, 64, 256}, {0, 1}, {0}, {0}})
    ->Args({0, 1, 0, 1})
    ->Args({256, 1, 0, 1})
    ->Args({0, 1, 1, 0})
    ->Args({0, 1, 1, 1})
    ->Args({0, 2, 1, 0})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameSceneUpdate)->Args({0, 1, 0, 0})->Args({256, 1, 0, 0})->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
