#pragma once
// Moves the target by an offset from where it stands when the action starts.

#include "engine/core/MoveTo.h"

namespace engine {

class MoveBy : public MoveTo {
public:
    static RefPtr<MoveBy> create(float duration, Vec2 delta) { return makeRef<MoveBy>(duration, delta); }
    MoveBy(float duration, Vec2 delta) : MoveTo(duration, delta), delta_(delta) {}

    void startWithTarget(Node* target) override {
        MoveTo::startWithTarget(target);
        end_ = start_ + delta_;
    }
    RefPtr<MoveBy> reverse() const { return create(getDuration(), -delta_); }

private:
    Vec2 delta_;
};

} // namespace engine
