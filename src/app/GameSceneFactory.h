#pragma once
// The scene the logo and the boot menu hand over to: the game scene.

#include "engine/core/RefPtr.h"
#include "engine/core/Scene.h"

engine::RefPtr<engine::Scene> createGameScene();
