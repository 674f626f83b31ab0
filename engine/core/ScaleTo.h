/*
 * Takes the starting scale from the target when the action starts and then sets interpolated
 * absolute values on both axes, so the end does not depend on the scale before.
 */
#pragma once
// Scales the target to a scale (x and y).

#include "engine/base/Geometry.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Node.h"

namespace engine {

class ScaleTo : public ActionInterval {
public:
    static RefPtr<ScaleTo> create(float duration, float scale) { return makeRef<ScaleTo>(duration, scale, scale); }
    static RefPtr<ScaleTo> create(float duration, float scaleX, float scaleY) {
        return makeRef<ScaleTo>(duration, scaleX, scaleY);
    }
    ScaleTo(float duration, float scaleX, float scaleY) : ActionInterval(duration), end_(scaleX, scaleY) {}

    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        start_ = {target->getScaleX(), target->getScaleY()};
    }
    void update(float t) override {
        const Vec2 s = lerp(start_, end_, t);
        target_->setScale(s.x, s.y);
    }

protected:
    // x and y scale.
    Vec2 start_;
    // Given at construction; ScaleBy overwrites it at each start, after the base has read start_.
    Vec2 end_;
};

} // namespace engine
