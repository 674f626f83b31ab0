#pragma once
// Moves the target to a position in a number of hops of the given height.

#include "engine/base/Geometry.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Node.h"

#include <cmath>

namespace engine {

class JumpTo : public ActionInterval {
public:
    static RefPtr<JumpTo> create(float duration, Vec2 position, float height, int jumps) {
        return makeRef<JumpTo>(duration, position, height, jumps);
    }
    JumpTo(float duration, Vec2 position, float height, int jumps)
        : ActionInterval(duration), end_(position), height_(height), jumps_(jumps > 0 ? jumps : 1) {}

    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        start_ = target->getPosition();
    }
    void update(float t) override {
        // Each hop is a parabola; at t = 1 the fraction is 0 and no lift remains.
        const float hop = std::fmod(t * static_cast<float>(jumps_), 1.0f);
        const float lift = height_ * 4.0f * hop * (1.0f - hop);
        target_->setPosition(lerp(start_, end_, t) + Vec2(0.0f, lift));
    }

private:
    Vec2 start_;
    Vec2 end_;
    float height_;
    int jumps_;
};

} // namespace engine
