#pragma once
// An action with no duration: it does its one thing on its first step.

#include "engine/core/Action.h"

namespace engine {

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }
    // Does the thing (once per start, whatever t is).
    void update(float t) final;

protected:
    ActionInstant() : FiniteTimeAction(0.0f) {}
    virtual void execute() = 0;

private:
    bool done_ = false;
};

} // namespace engine
