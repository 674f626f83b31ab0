/*
 * Runs a list of actions at the same time as one interval action. All start together; update()
 * converts the overall fraction into elapsed time and gives each action its own fraction of its
 * own duration, stopping shorter ones early. The finished flags keep an ended action from being
 * updated or stopped again.
 */
#include "engine/core/Spawn.h"

#include <algorithm>

namespace engine {

namespace {

Spawn::Actions withoutMissing(Spawn::Actions actions) {
    std::erase(actions, nullptr);
    return actions;
}

float longestDuration(const Spawn::Actions& actions) {
    float longest = 0.0f;
    for (const auto& a : actions) {
        if (a) longest = std::max(longest, a->getDuration());
    }
    return longest;
}

} // namespace

RefPtr<Spawn> Spawn::create(Actions actions) { return makeRef<Spawn>(std::move(actions)); }

// The flags begin as true, so stop() or update() before the first start touches no action.
Spawn::Spawn(Actions actions)
    : ActionInterval(longestDuration(actions)), actions_(withoutMissing(std::move(actions))),
      finished_(actions_.size(), true) {}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (const auto& action : actions_) action->startWithTarget(target);
    std::fill(finished_.begin(), finished_.end(), false);
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (!finished_[i]) actions_[i]->stop();
        finished_[i] = true;
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const double now = static_cast<double>(t) * getDuration();
    for (std::size_t i = 0; i < actions_.size() && target_ != nullptr; ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction& action = *actions_[i];
        const double duration = action.getDuration();
        // With durations 1 and 2, t = 0.75 gives now = 1.5: the first ends with 1, the second gets
        // 0.75. A zero duration counts as ended at once, which avoids dividing by it.
        const bool ends = t >= 1.0f || now >= duration;
        action.update(ends ? 1.0f : static_cast<float>(now / duration));
        if (ends && !finished_[i]) {
            finished_[i] = true;
            action.stop();
        }
    }
}

} // namespace engine
