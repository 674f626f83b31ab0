// One frame of the engine, in microseconds per tick: a scene of nodes each
// running an endless action sequence, against the same scene whose nodes only
// take a per-frame update (the cost of the frame loop itself).

#include "engine/core/DelayTime.h"
#include "engine/core/Director.h"
#include "engine/core/FadeTo.h"
#include "engine/core/MoveBy.h"
#include "engine/core/RepeatForever.h"
#include "engine/core/ScaleTo.h"
#include "engine/core/Scene.h"
#include "engine/core/Sequence.h"

#include <benchmark/benchmark.h>

namespace {

// Compares the cost of Director::tick when every node runs an endless action with its cost when
// every node only gets a scheduled update. The two benchmarks differ in one flag: startScene
// resets the shared Director, fills a scene and starts it, and tickScene then times steps of 1/60
// s. Counting's override gives the update variant a small, fixed piece of work per node.
class Counting : public engine::Node {
public:
    void update(float dt) override { total += dt; }
    float total = 0.0f;
};

engine::RefPtr<engine::Scene> startScene(int nodes, bool withActions) {
    engine::Director& director = engine::Director::instance();
    director.reset();
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    for (int i = 0; i < nodes; ++i) {
        engine::RefPtr<Counting> node = engine::makeRef<Counting>();
        // Z-orders cycle through 0 to 6: node 7 gets 0 again after node 6 got 6, so children are
        // not added in z-order.
        scene->addChild(node, i % 7);
        if (withActions) {
            node->runAction(engine::RepeatForever::create(engine::Sequence::create({
                engine::MoveBy::create(0.5f, {40, 10}),
                engine::ScaleTo::create(0.3f, 1.5f),
                engine::FadeTo::create(0.4f, 100),
                engine::DelayTime::create(0.2f),
            })));
        } else {
            node->scheduleUpdate();
        }
    }
    director.runWithScene(scene);
    // A tick of zero length, so that work done only on the first tick stays outside the timed
    // loop.
    director.tick(0.0f);
    return scene;
}

void tickScene(benchmark::State& state, bool withActions) {
    const engine::RefPtr<engine::Scene> scene = startScene(static_cast<int>(state.range(0)), withActions);
    engine::Director& director = engine::Director::instance();
    for (auto _ : state) director.tick(1.0f / 60.0f);
    director.reset();
}

void BM_TickWithActionSequences(benchmark::State& state) { tickScene(state, true); }
void BM_TickWithUpdatesOnly(benchmark::State& state) { tickScene(state, false); }

BENCHMARK(BM_TickWithActionSequences)->Arg(256)->Arg(1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickWithUpdatesOnly)->Arg(256)->Arg(1024)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
