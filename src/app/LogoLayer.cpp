/*
 * Wraps one title layer in a new scene, empty if that fails.
 */
#include "app/LogoLayer.h"

#include "app/LogoImplLayer.h"

engine::RefPtr<engine::Scene> LogoLayer::createScene() {
    auto scene = engine::Scene::create();
    if (auto layer = LogoImplLayer::create()) scene->addChild(layer);
    return scene;
}
