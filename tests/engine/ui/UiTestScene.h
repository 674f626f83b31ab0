/*
 * Resets the one shared director before and after each test, so no scene or touch state passes
 * between them. Touches go straight into its touch input, and time moves on only when a test asks
 * for frames.
 */
#pragma once
// A running scene on a fresh director, and fingers to touch it with.

#include "engine/core/Director.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

namespace uitest {

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        director().reset();
        director().setDesignResolutionSize(720, 1280);
        scene = engine::Scene::create();
        director().runWithScene(scene);
        // This first frame passes no time.
        director().tick(0);
    }
    void TearDown() override { director().reset(); }

    static engine::Director& director() { return engine::Director::instance(); }
    void down(float x, float y, int id = 0) { director().getTouchInput().touchesBegan({{id, {x, y}}}); }
    void move(float x, float y, int id = 0) { director().getTouchInput().touchesMoved({{id, {x, y}}}); }
    void up(float x, float y, int id = 0) { director().getTouchInput().touchesEnded({{id, {x, y}}}); }
    void cancel(float x, float y, int id = 0) { director().getTouchInput().touchesCancelled({{id, {x, y}}}); }
    // Thirty frames at the default step are half a second, which tests use to let glides finish.
    void frames(int count, float dt = 1.0f / 60) {
        for (int i = 0; i < count; ++i) director().tick(dt);
    }

    engine::RefPtr<engine::Scene> scene;
};

} // namespace uitest
