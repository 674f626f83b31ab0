#pragma once
// An action spread over its duration. The time of every frame counts,
// including the first; once the elapsed time reaches the duration the action
// applies t = 1 and is done. Time beyond the end stays available to whatever
// runs next (the next action of a sequence, the next round of a repeat).

#include "engine/core/Action.h"

namespace engine {

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return elapsed_ >= getDuration(); }

    double getElapsed() const { return elapsed_; }
    // Time past the end of the action (0 while it runs).
    double getOvershoot() const { return elapsed_ > getDuration() ? elapsed_ - getDuration() : 0.0; }

protected:
    explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}

private:
    double elapsed_ = 0.0;
};

} // namespace engine
