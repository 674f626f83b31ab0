#pragma once
// Debug shapes with a physics body: each node is placed at the position with
// its anchor in the middle.

#include "util/PhysicsBody.h"

#include "engine/base/Color.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Sprite.h"

namespace util {

class Physics {
public:
    // A filled box from (-w/2, -h/2) to (w/2, h/2) with a 1-point border.
    static engine::RefPtr<PhysicsBodyNode<engine::DrawNode>> makeBox(engine::Vec2 position, engine::Size size,
                                                                     engine::Color4B color,
                                                                     const PhysicsMaterial& material);
    static engine::RefPtr<PhysicsBodyNode<engine::DrawNode>> makeCircle(engine::Vec2 position, float radius,
                                                                        engine::Color4B color,
                                                                        const PhysicsMaterial& material);
    // An empty image node scaled by `scale`.
    static engine::RefPtr<PhysicsBodyNode<engine::Sprite>> makeCircleSprite(engine::Vec2 position, float radius,
                                                                           const PhysicsMaterial& material,
                                                                           float scale);
};

} // namespace util
