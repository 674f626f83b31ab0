#pragma once
// The debug boot menu: starts the logo scene or the game scene from a list,
// shows the build, and closes the game. Reached only from development
// builds that put a BackBootMenuLayer into a scene.

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"

#include <string>

class BootMenuLayer : public engine::Layer {
public:
    // A boot menu layer and, above it, the list of the two scenes.
    static engine::RefPtr<engine::Scene> createScene();
    static engine::RefPtr<BootMenuLayer> create();

    bool init() override;
    void onEnterTransitionDidFinish() override;

    // "<engine version>\n<branch>:<revision>\n<build type>".
    static std::string getBuildInformation();
};
