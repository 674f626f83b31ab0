/*
 * Brings the current renderer's design size into line with the Director's design resolution,
 * setting it only when width or height differs, and does nothing when no renderer is current.
 */
#include "engine/render/SdlSceneRenderer.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneDrawer.h"

namespace engine {

void SdlSceneRenderer::drawScene(Scene& scene) {
    Renderer* renderer = Renderer::current();
    if (renderer == nullptr) return;
    const Size design = Director::instance().getDesignResolutionSize();
    if (design.width != renderer->designWidth() || design.height != renderer->designHeight()) {
        renderer->setDesignSize(design.width, design.height);
    }
    SceneDrawer::drawFrame(scene);
}

} // namespace engine
