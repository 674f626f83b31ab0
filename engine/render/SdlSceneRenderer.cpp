#include "engine/render/SdlSceneRenderer.h"

#include "engine/core/Scene.h"
#include "engine/render/SceneDrawer.h"

namespace engine {

void SdlSceneRenderer::drawScene(Scene& scene) { SceneDrawer::drawFrame(scene); }

} // namespace engine
