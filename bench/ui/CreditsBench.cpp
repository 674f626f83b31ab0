// The credits at 720 x 1280 with the software renderer: the shipped licence
// notices (about 2,200 lines) in English.
//
// Open: the screen built, its opening animation played and its first frame
// drawn, in milliseconds; longest_frame_ms is the processor time of the
// longest single frame of the first opening (the one that builds the
// screen, reading its layout and fonts, or one of its animation), which
// must stay within a 60 Hz frame; longest_frame_again_ms that of the later
// openings. Scroll: the list moved on by one screen and that
// frame drawn, from the top to the end and round again. Their peer is the
// frame with nothing moved. peak_rss_MB is the process's largest resident
// size so far: run one benchmark per process (--benchmark_filter) to read it
// for that benchmark alone. strips: the pictures the text is cut into;
// most_strips_held: the most of them rendered at once while scrolling.

#include "support/NewGame.h"
#include "ui/CreditLayer.h"

#include "engine/base/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Label.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneDrawer.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <memory>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

double peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// The processor time this thread has used: a frame's work, whatever else
// the machine runs meanwhile.
double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct CreditsScene {
    engine::RefPtr<engine::Scene> scene;
    std::unique_ptr<engine::Renderer> renderer;

    CreditsScene() {
        benchsupport::startNewGame("en");
        auto& director = engine::Director::instance();
        renderer = engine::Renderer::createHeadless(720, 1280);
        engine::Renderer::makeCurrent(renderer.get());
        renderer->setDesignSize(720, 1280);
        scene = engine::Scene::create();
        director.runWithScene(scene);
        director.tick(0.0f);
    }
    ~CreditsScene() {
        engine::Director::instance().reset();
        engine::Renderer::makeCurrent(nullptr);
    }

    void frame() {
        engine::Clock::advance(kFrame);
        engine::Director::instance().tick(kFrame);
        renderer->beginFrame();
        engine::SceneDrawer::drawTree(*scene, *renderer);
        renderer->endFrame();
    }

    // The credits opened and shown; null when the screen cannot be built.
    // `longest` gets the longest frame's milliseconds, the first frame
    // counting the building of the screen.
    CreditLayer* open(double* longest = nullptr) {
        double start = threadMilliseconds();
        auto layer = CreditLayer::create();
        if (!layer) return nullptr;
        scene->addChild(layer);
        for (int i = 0; i < 12; ++i) {  // the 0.1 s opening animation, then still
            frame();
            const double end = threadMilliseconds();
            if (longest != nullptr) *longest = std::max(*longest, end - start);
            start = end;
        }
        return layer.get();
    }
};

// Argument: 0 opened cold, 1 read ahead first as at home (what the idle
// frames do), whose longest step is longest_preparing_step_ms.
void BM_OpenCredits(benchmark::State& state) {
    CreditsScene credits;
    double longestStep = 0;
    if (state.range(0) == 1) {
        CreditLayer::Preparation preparation;
        for (bool done = false; !done;) {
            const double start = threadMilliseconds();
            done = preparation.step(0.004);
            longestStep = std::max(longestStep, threadMilliseconds() - start);
        }
    }
    double longestFirst = 0, longestAgain = 0;
    bool first = true;
    for (auto _ : state) {
        CreditLayer* layer = credits.open(first ? &longestFirst : &longestAgain);
        first = false;
        if (layer == nullptr) {
            state.SkipWithError("the credits could not be built");
            return;
        }
        state.PauseTiming();
        layer->removeFromParent();
        credits.frame();
        state.ResumeTiming();
    }
    state.counters["peak_rss_MB"] = peakResidentMegabytes();
    state.counters["longest_frame_ms"] = longestFirst;
    state.counters["longest_frame_again_ms"] = longestAgain;
    state.counters["longest_preparing_step_ms"] = longestStep;
}

// Argument: how many screens one frame scrolls (0: the frame alone).
void BM_ScrollCredits(benchmark::State& state) {
    CreditsScene credits;
    CreditLayer* layer = credits.open();
    if (layer == nullptr) {
        state.SkipWithError("the credits could not be built");
        return;
    }
    engine::ListView* list = layer->getListView();
    const engine::Label* text = layer->getText()->getVirtualRenderer();
    const float screen = list->getContentSize().height * static_cast<float>(state.range(0));
    std::size_t mostHeld = 0;
    for (auto _ : state) {
        const float next = list->getScrollOffset() + screen;
        list->setScrollOffset(next > list->getMaxScrollOffset() ? 0.0f : next);
        credits.frame();
        mostHeld = std::max(mostHeld, text->getRenderedStrips().size());
    }
    state.counters["screens"] = static_cast<double>(list->getMaxScrollOffset() / list->getContentSize().height);
    state.counters["strips"] = static_cast<double>(text->getStripCount());
    state.counters["most_strips_held"] = static_cast<double>(mostHeld);
    state.counters["peak_rss_MB"] = peakResidentMegabytes();
}

} // namespace

BENCHMARK(BM_OpenCredits)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ScrollCredits)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
