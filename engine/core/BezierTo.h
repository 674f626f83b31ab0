#pragma once
// Moves the target along a cubic Bézier curve from where it stands, past two
// control points, to an end position (all in the parent's coordinates).

#include "engine/base/Geometry.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Node.h"

namespace engine {

struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

class BezierTo : public ActionInterval {
public:
    static RefPtr<BezierTo> create(float duration, const BezierConfig& config) {
        return makeRef<BezierTo>(duration, config);
    }
    BezierTo(float duration, const BezierConfig& config) : ActionInterval(duration), config_(config) {}

    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        start_ = target->getPosition();
    }
    void update(float t) override {
        // Bernstein form: at t = 1 every term but the last is exactly zero.
        const float u = 1.0f - t;
        const Vec2 p = start_ * (u * u * u) + config_.controlPoint1 * (3.0f * t * u * u) +
                       config_.controlPoint2 * (3.0f * t * t * u) + config_.endPosition * (t * t * t);
        target_->setPosition(p);
    }

private:
    BezierConfig config_;
    Vec2 start_;
};

} // namespace engine
