#pragma once
// Runs an action fast at first and slowing towards its end: the inner action
// sees t^(1/rate). At t = 1 it sees exactly 1.

#include "engine/core/ActionInterval.h"
#include "engine/core/RefPtr.h"

#include <cmath>

namespace engine {

class EaseOut : public ActionInterval {
public:
    static RefPtr<EaseOut> create(const RefPtr<ActionInterval>& inner, float rate) {
        return makeRef<EaseOut>(inner, rate);
    }
    EaseOut(const RefPtr<ActionInterval>& inner, float rate)
        : ActionInterval(inner ? inner->getDuration() : 0.0f), inner_(inner), rate_(rate > 0.0f ? rate : 1.0f) {}

    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        if (inner_) inner_->startWithTarget(target);
    }
    void stop() override {
        if (inner_) inner_->stop();
        ActionInterval::stop();
    }
    void update(float t) override {
        if (inner_) inner_->update(std::pow(t, 1.0f / rate_));
    }

private:
    RefPtr<ActionInterval> inner_;
    float rate_;
};

} // namespace engine
