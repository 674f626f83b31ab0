#pragma once
// The window's events on a scene of the test's own: a host session's event
// router for a 450 x 800 window and an empty scene to fill, then run.

#include "HostFixture.h"

#include "host/WindowEventRouter.h"

#include "engine/core/Scene.h"

#include <memory>

namespace hosttest {

class WindowFixture : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        router = std::make_unique<host::WindowEventRouter>(*session);
        router->setPixelSize(450, 800);
        scene = engine::Scene::create();
    }
    // The scene as filled runs, its first frame done.
    void runScene() {
        engine::Director::instance().runWithScene(scene);
        engine::Director::instance().tick(0);
    }

    std::unique_ptr<host::WindowEventRouter> router;
    engine::RefPtr<engine::Scene> scene;
};

} // namespace hosttest
