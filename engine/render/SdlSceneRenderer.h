#pragma once
// The Director's draw step on SDL: every frame the running scene is drawn
// on the current Renderer (a window's or a headless one), at the Director's
// design resolution.
//
//     Director::instance().setSceneRenderer(std::make_shared<engine::SdlSceneRenderer>());

#include "engine/core/SceneRenderer.h"

namespace engine {

class SdlSceneRenderer : public SceneRenderer {
public:
    void drawScene(Scene& scene) override;
};

} // namespace engine
