/*
 * Plays a list of actions one after another as a single interval action. The constructor drops
 * null entries and works out when each action starts; update() turns the overall fraction t into
 * elapsed time and walks the list, starting, feeding and stopping actions as their time comes. A
 * state per action prevents a second start or stop within one run.
 */
#include "engine/core/Sequence.h"

#include <algorithm>
#include <numeric>

namespace engine {

namespace {

Sequence::Actions withoutMissing(Sequence::Actions actions) {
    std::erase(actions, nullptr);
    return actions;
}

float totalDuration(const Sequence::Actions& actions) {
    return std::accumulate(actions.begin(), actions.end(), 0.0f,
                           [](float sum, const auto& a) { return a ? sum + a->getDuration() : sum; });
}

} // namespace

RefPtr<Sequence> Sequence::create(Actions actions) { return makeRef<Sequence>(std::move(actions)); }

// The base is built before the members, so the total is read before the list is moved away, and
// nulls are still in it then.
Sequence::Sequence(Actions actions)
    : ActionInterval(totalDuration(actions)), actions_(withoutMissing(std::move(actions))),
      states_(actions_.size(), State::Waiting) {
    double start = 0.0;
    for (const auto& action : actions_) {
        startTimes_.push_back(start);
        start += action->getDuration();
    }
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    std::fill(states_.begin(), states_.end(), State::Waiting);
}

void Sequence::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (states_[i] == State::Running) actions_[i]->stop();
        states_[i] = State::Finished;
    }
    ActionInterval::stop();
}

void Sequence::update(float t) {
    const double now = static_cast<double>(t) * getDuration();
    for (std::size_t i = 0; i < actions_.size() && target_ != nullptr; ++i) {
        if (states_[i] == State::Finished) continue;
        // At t = 1 the times are ignored, so rounding cannot leave an action unfinished.
        if (t < 1.0f && now < startTimes_[i]) break;
        FiniteTimeAction& action = *actions_[i];
        if (states_[i] == State::Waiting) {
            states_[i] = State::Running;
            action.startWithTarget(target_);
        }
        // With durations 1 and 2, t = 0.5 gives now = 1.5: the first action ends, the second gets
        // (1.5 - 1) / 2 = 0.25. A zero duration makes end equal the start, so the division is not
        // reached.
        const double end = startTimes_[i] + action.getDuration();
        if (t < 1.0f && now < end) {
            action.update(static_cast<float>((now - startTimes_[i]) / action.getDuration()));
            break;
        }
        // The last update of an action is always exactly t = 1.
        action.update(1.0f);
        // The update may have stopped this sequence (and so the action).
        if (states_[i] == State::Running) {
            states_[i] = State::Finished;
            action.stop();
        }
    }
}

} // namespace engine
