/*
 * Sums frame time and hands update() the elapsed fraction, capped at 1.
 */
#include "engine/core/ActionInterval.h"

#include <algorithm>

namespace engine {

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0;
}

void ActionInterval::step(float dt) {
    elapsed_ += std::max(dt, 0.0f);
    const double duration = getDuration();
    // A zero duration takes the first branch, avoiding a division by zero.
    const float t = elapsed_ >= duration ? 1.0f : static_cast<float>(elapsed_ / duration);
    update(t);
}

} // namespace engine
