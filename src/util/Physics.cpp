/*
 * Builds nodes that draw a simple shape or image and carry a matching PhysicsBody record. Each
 * factory passes its shape, dimensions and material to placed(), which does the common setup, and
 * then adds only what differs: a polygon, a dot or a scale. The record is copied into the node, so
 * the caller's material need not outlive the call.
 */
#include "util/Physics.h"

namespace util {
namespace {

template <class T>
engine::RefPtr<PhysicsBodyNode<T>> placed(engine::Vec2 position, const PhysicsBody& body) {
    auto node = engine::makeRef<PhysicsBodyNode<T>>();
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(position);
    node->setPhysicsBody(body);
    return node;
}

} // namespace

engine::RefPtr<PhysicsBodyNode<engine::DrawNode>> Physics::makeBox(engine::Vec2 position, engine::Size size,
                                                                   engine::Color4B color,
                                                                   const PhysicsMaterial& material) {
    auto node = placed<engine::DrawNode>(position, {PhysicsBody::Shape::Box, size, 0.0f, material, {}});
    const float w = size.width / 2, h = size.height / 2;
    // The corners are relative to the node's own origin: a size of 40 x 20 gives w = 20 and h =
    // 10, so x runs from -20 to 20 and y from -10 to 10.
    node->drawSolidPoly({{-w, -h}, {w, -h}, {w, h}, {-w, h}}, color, 1.0f, color);
    return node;
}

engine::RefPtr<PhysicsBodyNode<engine::DrawNode>> Physics::makeCircle(engine::Vec2 position, float radius,
                                                                      engine::Color4B color,
                                                                      const PhysicsMaterial& material) {
    auto node = placed<engine::DrawNode>(position, {PhysicsBody::Shape::Circle, {}, radius, material, {}});
    node->drawDot({0, 0}, radius, color);
    return node;
}

engine::RefPtr<PhysicsBodyNode<engine::Sprite>> Physics::makeCircleSprite(engine::Vec2 position, float radius,
                                                                         const PhysicsMaterial& material,
                                                                         float scale) {
    auto node = placed<engine::Sprite>(position, {PhysicsBody::Shape::Circle, {}, radius, material, {}});
    // Only the node is scaled. The body keeps the radius it was given, so a radius of 10 stays 10
    // at scale 2.
    node->setScale(scale);
    return node;
}

} // namespace util
