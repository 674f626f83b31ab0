/*
 * Forwards to GameLayer, sparing callers a dependency on its header.
 */
#include "app/GameSceneFactory.h"

#include "app/GameLayer.h"

engine::RefPtr<engine::Scene> createGameScene() { return GameLayer::createScene(); }
