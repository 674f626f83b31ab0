/*
 * Runs execute() at most once per start, whether step() or update() gets there first.
 */
#include "engine/core/ActionInstant.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) { update(1.0f); }

void ActionInstant::update(float) {
    if (done_) return;
    // Set first, so a re-entrant update() returns early.
    done_ = true;
    execute();
}

} // namespace engine
