/*
 * Reads the target's rotation at each start, so a repeated run turns on from where the last one
 * ended; update sets an interpolated angle and does not add up steps.
 */
#pragma once
// Turns the target by an angle in degrees (clockwise when positive).

#include "engine/base/Geometry.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Node.h"

namespace engine {

class RotateBy : public ActionInterval {
public:
    static RefPtr<RotateBy> create(float duration, float degrees) { return makeRef<RotateBy>(duration, degrees); }
    RotateBy(float duration, float degrees) : ActionInterval(duration), angle_(degrees) {}

    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        start_ = target->getRotation();
        // Not wrapped at 360: from 350, a turn of 20 ends at 370.
        end_ = start_ + angle_;
    }
    void update(float t) override { target_->setRotation(lerp(start_, end_, t)); }

private:
    float angle_;
    float start_ = 0.0f;
    float end_ = 0.0f;
};

} // namespace engine
