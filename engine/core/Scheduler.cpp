/*
 * Calls node updates and keyed timer callbacks once per pass, skipping paused targets. Scheduling
 * first removes the live entry with the same identity (the target for an update, key and target
 * for a timer), so at most one of each is live. Removing only flags an entry; sweep erases flagged
 * ones at once when no pass runs, otherwise when the outermost pass ends. That lets a callback
 * schedule, unschedule or release nodes while update walks the lists.
 */
#include "engine/core/Scheduler.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"

#include <algorithm>

namespace engine {

namespace {

// A null target counts as running, so no pause holds back a timer without a node.
bool isPaused(const Node* target) { return target != nullptr && target->isPaused(); }

// Holds the target through a callback that may remove and release it.
RefPtr<Node> keepAlive(Node* target) { return target ? retained(target) : RefPtr<Node>(); }

} // namespace

class Scheduler::Timer {
public:
    Timer(SchedulerCallback callback, Node* target, float interval, unsigned repeat, float delay, std::string key)
        : callback_(std::move(callback)), target_(target), interval_(interval), repeat_(repeat), delay_(delay),
          useDelay_(delay > 0.0f), key_(std::move(key)) {}

    Node* target() const { return target_; }
    const std::string& key() const { return key_; }
    bool isCancelled() const { return cancelled_; }
    void cancel() { cancelled_ = true; }

    // Spends the collected time on runs and keeps the rest for the next frame. With a delay of 1,
    // an interval of 0.5 and dt 1.75, the delay run takes 1, one interval run takes 0.5 and 0.25
    // stays in elapsed_.
    void advance(float dt) {
        elapsed_ += dt;
        if (useDelay_) {
            if (elapsed_ < delay_) return;
            elapsed_ -= delay_;
            useDelay_ = false;
            if (!trigger(delay_)) return;
        }
        // An interval of 0 means once a frame.
        const double interval = interval_ > 0.0f ? interval_ : elapsed_;
        // With an interval of 0 the run takes all of elapsed_, and the break below ends a loop
        // that would otherwise spin on 0 >= 0.
        while (!cancelled_ && elapsed_ >= interval) {
            elapsed_ -= interval;
            if (!trigger(static_cast<float>(interval))) return;
            if (elapsed_ <= 0.0) break;
        }
    }

private:
    // Returns whether the timer still runs afterwards.
    bool trigger(float dt) {
        // repeat_ counts the runs after the first: 0 gives one run, 2 gives three.
        ++timesExecuted_;
        const bool finished = repeat_ != kRepeatForever && timesExecuted_ > repeat_;
        // Marked before the callback, so during the last run isScheduled already answers false for
        // this key.
        if (finished) cancelled_ = true;
        callback_(dt);
        return !cancelled_;
    }

    SchedulerCallback callback_;
    Node* target_;
    float interval_;
    unsigned repeat_;
    float delay_;
    bool useDelay_;
    std::string key_;
    double elapsed_ = 0.0;
    unsigned timesExecuted_ = 0;
    bool cancelled_ = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::schedule(SchedulerCallback callback, Node* target, float interval, unsigned repeat, float delay,
                         const std::string& key) {
    if (key.empty() || !callback) {
        logError("Scheduler::schedule: a timer needs a key and a callback");
        return;
    }
    unschedule(key, target);
    timers_.push_back(std::make_shared<Timer>(std::move(callback), target, std::max(interval, 0.0f), repeat,
                                              std::max(delay, 0.0f), key));
}

// Cancelled timers are passed over because during a pass one can still sit in the list beside its
// replacement with the same key and target.
std::shared_ptr<Scheduler::Timer> Scheduler::findTimer(const std::string& key, const Node* target) const {
    for (const auto& timer : timers_) {
        if (!timer->isCancelled() && timer->target() == target && timer->key() == key) return timer;
    }
    return nullptr;
}

void Scheduler::unschedule(const std::string& key, const Node* target) {
    if (const auto timer = findTimer(key, target)) timer->cancel();
    if (!updating_) sweep();
}

bool Scheduler::isScheduled(const std::string& key, const Node* target) const {
    return findTimer(key, target) != nullptr;
}

void Scheduler::unscheduleAllTimersForTarget(const Node* target) {
    for (const auto& timer : timers_) {
        if (timer->target() == target) timer->cancel();
    }
    if (!updating_) sweep();
}

void Scheduler::scheduleUpdate(Node* target, int priority) {
    if (target == nullptr) {
        logError("Scheduler::scheduleUpdate: an update needs a node");
        return;
    }
    unscheduleUpdate(target);
    // After every entry of the same or a lower priority.
    const auto at = std::find_if(updates_.begin(), updates_.end(),
                                 [priority](const auto& e) { return e->priority > priority; });
    updates_.insert(at, std::make_shared<UpdateEntry>(UpdateEntry{target, priority, false}));
}

void Scheduler::unscheduleUpdate(const Node* target) {
    for (const auto& entry : updates_) {
        if (entry->target == target) entry->removed = true;
    }
    if (!updating_) sweep();
}

void Scheduler::unscheduleAllForTarget(const Node* target) {
    unscheduleAllTimersForTarget(target);
    unscheduleUpdate(target);
}

void Scheduler::unscheduleAll() {
    for (const auto& timer : timers_) timer->cancel();
    for (const auto& entry : updates_) entry->removed = true;
    if (!updating_) sweep();
}

void Scheduler::update(float dt) {
    // Nothing is erased from updates_ or timers_ before the outermost pass
    // ends (a removal only marks its entry), so plain pointers to the entries
    // stay good through it, without a reference count changing per entry and
    // frame. Updates scheduled during the pass are inserted by priority and
    // may shift the entries; the pass keeps the order of this frame.
    const bool outermost = !updating_;
    updating_ = true;
    // A callback may call update again; that inner pass needs its own list because the outer one
    // is still walking pass_.
    std::vector<UpdateEntry*> nested;
    std::vector<UpdateEntry*>& pass = outermost ? pass_ : nested;
    pass.clear();
    for (const auto& entry : updates_) pass.push_back(entry.get());
    for (UpdateEntry* entry : pass) {
        // Checked at each entry's turn, since an earlier update in this pass may have removed or
        // paused this one.
        if (entry->removed || isPaused(entry->target)) continue;
        const RefPtr<Node> keep = keepAlive(entry->target);
        entry->target->update(dt);
    }
    // Timers added by the callbacks below land past this count and wait for a later pass.
    const std::size_t timerCount = timers_.size();
    for (std::size_t i = 0; i < timerCount; ++i) {
        Timer* timer = timers_[i].get();
        if (timer->isCancelled() || isPaused(timer->target())) continue;
        const RefPtr<Node> keep = keepAlive(timer->target());
        timer->advance(dt);
    }
    if (!outermost) return;
    updating_ = false;
    sweep();
}

// Destroys entries, so it runs only while updating_ is false: update holds plain pointers to them
// during a pass.
void Scheduler::sweep() {
    std::erase_if(timers_, [](const std::shared_ptr<Timer>& t) { return t->isCancelled(); });
    std::erase_if(updates_, [](const auto& e) { return e->removed; });
}

} // namespace engine
