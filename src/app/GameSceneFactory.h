#pragma once
// The scene the logo hands over to. The game scene proper takes this place
// as soon as it exists; until then a scene that says the room is not built.

#include "engine/core/RefPtr.h"
#include "engine/core/Scene.h"

engine::RefPtr<engine::Scene> createGameScene();
