// A few seconds of the engine with no window: a cat that hops, a batch of
// hairballs laid out one every 0.05 s that fly to a basket and vanish, and a
// tap on the cat. Frames run on the manual clock; the program prints what
// happened and when.

#include "engine/core/CallFunc.h"
#include "engine/base/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/FadeOut.h"
#include "engine/core/JumpTo.h"
#include "engine/core/MoveTo.h"
#include "engine/core/RepeatForever.h"
#include "engine/core/Scene.h"
#include "engine/core/Sequence.h"
#include "engine/core/Spawn.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr double kSeconds = 3.0;
constexpr int kHairballs = 5;

// Set in main once the manual clock is on; report prints times relative to it.
double startTime = 0.0;

void report(const std::string& what) { std::printf("  %5.2f s  %s\n", engine::Clock::now() - startTime, what.c_str()); }

// With the anchor at the middle of the bottom edge, the 120 x 100 cat at (360, 400) covers x 300
// to 420 and y 400 to 500 when at rest.
engine::RefPtr<engine::Node> makeCat(engine::Node& room) {
    engine::RefPtr<engine::Node> cat = engine::Node::create();
    cat->setName("cat");
    cat->setContentSize({120, 100});
    cat->setAnchorPoint({0.5f, 0.0f});
    cat->setPosition(360, 400);
    room.addChild(cat, 1);
    // The jump ends where it starts, so the cat hops on the spot, 30 units high, and reports each
    // landing every 0.6 s.
    cat->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::JumpTo::create(0.6f, {360, 400}, 30.0f, 1),
        engine::CallFunc::create([] { report("the cat lands"); }),
    })));

    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // A plain pointer adds no owner, so the listener must not be called once the cat is gone.
    engine::Node* raw = cat.get();
    listener->onTouchBegan = [raw](engine::Touch* touch, engine::Event*) {
        const bool onCat = raw->getBoundingBox().containsPoint(touch->getLocation());
        if (onCat) report("the cat is tapped");
        return onCat;
    };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, raw);
    return cat;
}

// number counts from 0: the five hairballs start at x = 200, 260 and so on to 440, and are
// reported as 1 to 5.
void layHairball(engine::Node& room, int number) {
    engine::RefPtr<engine::Node> hairball = engine::Node::create();
    hairball->setPosition(200.0f + 60.0f * static_cast<float>(number), 300.0f);
    room.addChild(hairball, 2);
    engine::Node* raw = hairball.get();
    hairball->runAction(engine::Sequence::create({
        engine::Spawn::create({engine::MoveTo::create(0.4f, {80, 1180}), engine::FadeOut::create(0.4f)}),
        engine::CallFunc::create([raw, number] {
            report("hairball " + std::to_string(number + 1) + " reaches the basket");
            // Removal comes last, since it may drop the last reference to the hairball whose
            // action is running this callback.
            raw->removeFromParent();
        }),
    }));
    report("hairball " + std::to_string(number + 1) + " laid");
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--help") == 0) {
        std::printf("usage: velune-engine-demo\nRuns %.0f seconds of the engine's frame loop without a window.\n",
                    kSeconds);
        return 0;
    }
    std::printf("Velune engine demo: the frame loop at work, with no window:\n");

    // The clock must be switched to manual before the start time is read, or the two would come
    // from different clocks.
    engine::Clock::useManual(0.0);
    startTime = engine::Clock::now();
    engine::Director& director = engine::Director::instance();
    director.setDesignResolutionSize(720, 1280);
    director.setFrameSize(450, 800);

    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    engine::RefPtr<engine::Node> room = engine::Node::create();
    scene->addChild(room);
    makeCat(*room);
    int laid = 0;
    // The first run comes after 0.5 s and kHairballs - 1 repeats follow, five in all. The callback
    // refers to locals of main, so it must not run after main returns.
    room->schedule([&](float) { layHairball(*room, laid++); }, 0.05f, kHairballs - 1, 0.5f, "hairballs");
    director.runWithScene(scene);

    const double dt = director.getAnimationInterval();
    bool tapped = false;
    while (engine::Clock::now() - startTime < kSeconds) {
        // The clock moves before the tick, so reports made during a frame carry that frame's time.
        engine::Clock::advance(dt);
        director.tick(static_cast<float>(dt));
        if (!tapped && engine::Clock::now() - startTime >= 2.0) {
            tapped = true;
            // A click on the cat in the window, converted to design coordinates.
            const engine::Vec2 point = director.convertToGL({225, 518});
            // The 450 x 800 window maps to 720 x 1280 at a scale of 1.6 with y turned upwards: x =
            // 225 * 1.6 = 360, y = (800 - 518) * 1.6, about 451. That lies on the cat at any
            // height of its hop, as its lower edge stays between 400 and 430.
            director.getTouchInput().touchesBegan({{0, point}});
            director.getTouchInput().touchesEnded({{0, point}});
        }
    }
    // One is taken off the child count for the cat, which shares the room with the hairballs.
    std::printf("%llu frames, %zu hairballs left in the room, the cat runs %zu action(s).\n",
                static_cast<unsigned long long>(director.getTotalFrames()), room->getChildrenCount() - 1,
                room->getChildByName("cat")->getNumberOfRunningActions());
    director.reset();
    return 0;
}
