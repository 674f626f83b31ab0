/*
 * Wraps the game's root layer in a scene, left empty if that layer fails.
 */
#include "app/GameLayer.h"

#include "app/GameImplLayer.h"

engine::RefPtr<engine::Scene> GameLayer::createScene() {
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    if (engine::RefPtr<GameImplLayer> layer = GameImplLayer::create()) scene->addChild(layer);
    return scene;
}
