#pragma once
// The seam between the frame loop and whatever draws: the director hands the
// running scene to its renderer at the end of every frame. The engine core
// draws nothing itself; without a renderer a frame simply draws nothing.

namespace engine {

class Scene;

class SceneRenderer {
public:
    virtual ~SceneRenderer() = default;
    virtual void drawScene(Scene& scene) = 0;
};

} // namespace engine
