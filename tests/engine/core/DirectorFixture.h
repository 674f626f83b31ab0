#pragma once
// A fresh director with a running scene for every test, torn down after it
// so that nothing scheduled or listening leaks into the next test.

#include "engine/core/Director.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

class DirectorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        director().reset();
        scene = engine::Scene::create();
        director().runWithScene(scene);
        director().tick(0.0f);
    }
    void TearDown() override {
        scene.reset();
        director().reset();
    }

    static engine::Director& director() { return engine::Director::instance(); }
    // Runs frames of the given lengths.
    static void frames(std::initializer_list<float> lengths) {
        for (const float dt : lengths) director().tick(dt);
    }
    static void frames(int count, float dt) {
        for (int i = 0; i < count; ++i) director().tick(dt);
    }

    engine::RefPtr<engine::Scene> scene;
};

// The same, with one plain node on the scene to run actions and timers on.
class NodeOnSceneFixture : public DirectorFixture {
protected:
    void SetUp() override {
        DirectorFixture::SetUp();
        node = engine::Node::create();
        scene->addChild(node);
    }
    engine::RefPtr<engine::Node> node;
};
