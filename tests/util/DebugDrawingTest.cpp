/*
 * Checks the debug drawing helpers by their geometry: rectangle corners, the lines of the grid
 * layer and the nodes made with a physics body. Nothing is rendered; the tests read positions,
 * body data and triangle counts.
 */
#include "util/DebugDrawing.h"
#include "util/GridLayer.h"
#include "util/Physics.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

namespace {

TEST(DebugDrawingTest, RectangleCornersGoRoundFromTheBottomLeft) {
    // The rectangle is x, y, width, height, so the far corner is 10 + 30 = 40 and 20 + 40 = 60.
    const auto corners = util::makeVertexes({10, 20, 30, 40});
    EXPECT_EQ(corners[0], engine::Vec2(10, 20));
    EXPECT_EQ(corners[1], engine::Vec2(40, 20));
    EXPECT_EQ(corners[2], engine::Vec2(40, 60));
    EXPECT_EQ(corners[3], engine::Vec2(10, 60));
}

TEST(DebugDrawingTest, TheGridCoversTheWindowOnEntry) {
    auto& director = engine::Director::instance();
    director.reset();
    director.setDesignResolutionSize(720, 1280);
    auto grid = util::GridLayer::create();
    grid->setInterval(100);
    auto scene = engine::Scene::create();
    scene->addChild(grid);
    director.runWithScene(scene);
    // The grid draws its lines as it enters the running scene, so the size and interval have to be
    // set before this.
    director.tick(0);
    ASSERT_EQ(grid->getChildrenCount(), 1u);
    const auto* lines = dynamic_cast<engine::DrawNode*>(grid->getChildren()[0].get());
    ASSERT_NE(lines, nullptr);
    // ceil(720 / 100) = 8 columns and ceil(1280 / 100) = 13 rows.
    auto reference = engine::DrawNode::create();
    // Comparing with 21 reference segments keeps the test free of how many triangles a segment
    // takes; their length does not matter for the count.
    for (int k = 0; k < 8 + 13; ++k) reference->drawSegment({0, 0}, {0, 100}, 1, {});
    EXPECT_EQ(lines->triangleCount(), reference->triangleCount());
    director.reset();
}

TEST(DebugDrawingTest, ShapeFactoriesPlaceTheNodeAndAttachTheBody) {
    const util::PhysicsMaterial material{1.0f, 0.2f, 0.3f};
    const auto box = util::Physics::makeBox({5, 6}, {20, 10}, {255, 0, 0, 255}, material);
    EXPECT_EQ(box->getPosition(), engine::Vec2(5, 6));
    EXPECT_EQ(box->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(box->getPhysicsBody().shape, util::PhysicsBody::Shape::Box);
    EXPECT_EQ(box->getPhysicsBody().size, engine::Size(20, 10));
    EXPECT_FLOAT_EQ(box->getPhysicsBody().material.restitution, 0.2f);

    const auto circle = util::Physics::makeCircle({1, 2}, 8, {0, 0, 255, 255}, material);
    EXPECT_EQ(circle->getPhysicsBody().shape, util::PhysicsBody::Shape::Circle);
    EXPECT_FLOAT_EQ(circle->getPhysicsBody().radius, 8);

    // The scale of 2 goes to the node alone: the body keeps the radius of 4 it was given.
    const auto sprite = util::Physics::makeCircleSprite({0, 0}, 4, material, 2.0f);
    EXPECT_FLOAT_EQ(sprite->getScale(), 2.0f);
    EXPECT_FLOAT_EQ(sprite->getPhysicsBody().radius, 4);
}

} // namespace
