/*
 * Interpolates in a straight line from the position read at the start to the end position, setting
 * it outright on each update.
 */
#pragma once
// Moves the target to a position.

#include "engine/base/Geometry.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Node.h"

namespace engine {

class MoveTo : public ActionInterval {
public:
    static RefPtr<MoveTo> create(float duration, Vec2 position) { return makeRef<MoveTo>(duration, position); }
    MoveTo(float duration, Vec2 position) : ActionInterval(duration), end_(position) {}

    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        start_ = target->getPosition();
    }
    void update(float t) override { target_->setPosition(lerp(start_, end_, t)); }

protected:
    // Open to subclasses: MoveBy recomputes the end from the start once startWithTarget has read
    // it.
    Vec2 start_;
    Vec2 end_;
};

} // namespace engine
