#pragma once
// The first scene of every launch: the title, then the game scene.

#include "engine/core/RefPtr.h"
#include "engine/core/Scene.h"

class LogoLayer {
public:
    // A scene holding one LogoImplLayer.
    static engine::RefPtr<engine::Scene> createScene();
};
