#include "support/GameScene.h"

#include "app/GameLayer.h"

#include "engine/core/Director.h"

namespace benchsupport {

engine::RefPtr<engine::Scene> createGameScene() {
    engine::RefPtr<engine::Scene> scene = GameLayer::createScene();
    if (!scene || scene->getChildrenCount() != 1) return {};
    return scene;
}

void runScene(const engine::RefPtr<engine::Scene>& scene) {
    engine::Director::instance().runWithScene(scene);
    engine::Director::instance().tick(0.0f);
}

}  // namespace benchsupport
