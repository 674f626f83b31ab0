/*
 * Drives the game scene without a host loop: time moves in steps of 1/60 s, the clock and the
 * director together, and presses go through the director's touch input.
 */
#include "support/GameScene.h"

#include "app/GameLayer.h"

#include "engine/base/Clock.h"
#include "engine/core/BackButton.h"
#include "engine/core/Director.h"
#include "engine/ui/ShownNodes.h"

namespace benchsupport {

engine::RefPtr<engine::Scene> createGameScene() {
    engine::RefPtr<engine::Scene> scene = GameLayer::createScene();
    // A scene with any number of children other than one counts as failed and comes back null.
    if (!scene || scene->getChildrenCount() != 1) return {};
    return scene;
}

void runScene(const engine::RefPtr<engine::Scene>& scene) {
    engine::Director::instance().runWithScene(scene);
    engine::Director::instance().tick(0.0f);
}

namespace {

void play(float seconds) {
    constexpr float kStep = 1.0f / 60.0f;
    for (float t = 0; t < seconds; t += kStep) {
        engine::Clock::advance(kStep);
        engine::Director::instance().tick(kStep);
    }
}

constexpr float kFrame = 1.0f / 60.0f;

}  // namespace

bool press(const char* name) {
    engine::Director& director = engine::Director::instance();
    const engine::Size design = director.getDesignResolutionSize();
    const auto shown = engine::findShownNode(director.getRunningScene(), {0, 0, design.width, design.height}, name);
    if (!shown) return false;
    director.getTouchInput().touchesBegan({{0, shown->centre()}});
    // One frame passes between down and up, so the scene updates once with the finger held.
    engine::Clock::advance(kFrame);
    director.tick(kFrame);
    director.getTouchInput().touchesEnded({{0, shown->centre()}});
    play(0.5f);
    return true;
}

void settleAtHome() {
    // A dialog comes a moment after the home screen, and the next one of a
    // run after the last has closed: a second each lets them all come.
    constexpr int kMostDialogs = 32;
    // Ends after the first second that leaves no dialog for the back button to close; the limit of
    // 32 keeps one that returns each time from looping forever.
    for (int i = 0; i < kMostDialogs; ++i) {
        play(1.0f);
        if (!engine::BackButton::instance().press()) return;
    }
}

}  // namespace benchsupport
