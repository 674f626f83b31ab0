#pragma once
// The game scene, where the game is played from the logo scene's hand-over
// to the end of the process.

#include "engine/core/RefPtr.h"
#include "engine/core/Scene.h"

class GameLayer {
public:
    // A scene holding the game's root layer; without it when the room
    // cannot be built (logged).
    static engine::RefPtr<engine::Scene> createScene();
};
