#include "engine/core/RepeatForever.h"

namespace engine {

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (inner_ && inner_->getTarget() != nullptr) inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    if (!inner_ || target_ == nullptr) return;
    inner_->step(dt);
    // Stopping from inside a round clears the target and ends the loop.
    while (target_ != nullptr && inner_->isDone()) {
        const double overshoot = inner_->getOvershoot();
        inner_->stop();
        inner_->startWithTarget(target_);
        // A round of no duration runs once a frame.
        if (inner_->getDuration() <= 0.0f) break;
        inner_->step(static_cast<float>(overshoot));
    }
}

} // namespace engine
