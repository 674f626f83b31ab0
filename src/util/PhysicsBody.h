#pragma once
// The least record of a physics body that the debug shape factories attach:
// the shape, its size and the material. The game runs no physics world.

#include "engine/base/Geometry.h"

namespace util {

struct PhysicsMaterial {
    float density = 0.1f;
    float restitution = 0.5f;
    float friction = 0.5f;
};

struct PhysicsBody {
    enum class Shape { Box, Circle };
    Shape shape = Shape::Box;
    engine::Size size;   // boxes
    float radius = 0.0f; // circles
    PhysicsMaterial material;
    engine::Vec2 offset;
};

// A node of type T carrying the body it would have in a physics world.
template <class T>
class PhysicsBodyNode : public T {
public:
    const PhysicsBody& getPhysicsBody() const { return body_; }
    void setPhysicsBody(const PhysicsBody& body) { body_ = body; }

private:
    PhysicsBody body_;
};

} // namespace util
