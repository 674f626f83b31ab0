// One frame of each screen over the room at 720 x 1280, in microseconds:
// the home screen, the cat and goods menus, the notebook and each of its
// pages, a dialog, the credits scrolling and the rearranging board, opened
// as a player opens them (their buttons pressed by name) in a game well on
// its way. Each frame is updated and drawn by the software renderer, whole
// (0) or only where it changed since the frame before (1), as the window
// draws it; the credits scroll on by a finger's pace every frame.
// redrawn_percent: the share of the frame drawn, on average.

#include "support/GameScene.h"
#include "support/NewGame.h"
#include "support/RedrawShare.h"
#include "ui/CreditLayer.h"

#include "engine/base/Clock.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneDrawer.h"
#include "engine/ui/ListView.h"
#include "model/GameData.h"

#include <benchmark/benchmark.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The credits move on by this much each frame: a slow flick.
constexpr float kCreditsScrollPerFrame = 6.0f;

struct Screen {
    const char* name;
    std::vector<const char*> opening;  // the buttons pressed, in order
    bool atHome = true;                // false: the dialogs the game opens on are left up
};

const Screen kScreens[] = {
    {"home", {}},
    {"cat menu", {"button_cat"}},
    {"goods menu", {"button_item"}},
    {"notebook", {"button_memo"}},
    {"record sheet", {"button_memo", "button_record"}},
    {"diary", {"button_memo", "button_diary"}},
    {"how-to", {"button_memo", "button_howto"}},
    {"credits scrolling", {"button_memo", "button_license"}},
    {"rearranging board", {"button_memo", "button_rearrange"}},
    {"a dialog", {}, false},
};

engine::ListView* creditsList(engine::Node& node) {
    if (auto* credits = dynamic_cast<CreditLayer*>(&node)) return credits->getListView();
    for (const auto& child : node.getChildren()) {
        if (engine::ListView* list = creditsList(*child)) return list;
    }
    return nullptr;
}

void BM_ScreenFrame(benchmark::State& state) {
    const Screen& screen = kScreens[state.range(0)];
    state.SetLabel(screen.name);
    engine::Director& director = engine::Director::instance();
    benchsupport::startNewGame();
    benchsupport::advanceGame();
    for (int story = 0; story < 3; ++story) getStoryData(story).isOpen = true;
    const engine::RefPtr<engine::Scene> scene = benchsupport::createGameScene();
    if (!scene) {
        state.SkipWithError("the game scene has no room");
        director.reset();
        return;
    }
    benchsupport::runScene(scene);
    if (screen.atHome) benchsupport::settleAtHome();
    for (const char* button : screen.opening) {
        if (!benchsupport::press(button)) {
            state.SkipWithError((std::string("no button ") + button).c_str());
            director.reset();
            return;
        }
    }
    engine::ListView* credits = creditsList(*scene);
    auto renderer = engine::Renderer::createHeadless(720, 1280);
    director.setFrameSize(720, 1280);
    const bool partial = state.range(1) != 0;
    benchsupport::RedrawShare redrawn;
    for (auto _ : state) {
        engine::Clock::advance(kFrame);
        director.tick(kFrame);
        if (credits != nullptr) {
            const float next = credits->getScrollOffset() + kCreditsScrollPerFrame;
            credits->setScrollOffset(next > credits->getMaxScrollOffset() ? 0.0f : next);
        }
        if (!partial) renderer->redrawAll();
        engine::SceneDrawer::drawRunningScene(*renderer);
        renderer->endFrame();
        redrawn.add(*renderer);
    }
    state.counters["redrawn_percent"] = redrawn.percent();
    director.reset();
}

} // namespace

// Arguments: the screen (kScreens), the frame drawn 0 whole or 1 partially.
BENCHMARK(BM_ScreenFrame)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(std::size(kScreens)) - 1, 1), {0, 1}})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
