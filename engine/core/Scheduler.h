#pragma once
// Per-frame updates and timers, run once a frame by the director.
//
// Each frame the updates run first (by priority, then in the order they were
// scheduled), then the timers in the order they were scheduled. A timer that
// is due several times within one long frame runs that many times in that
// frame, so a timer of n runs always makes exactly n runs. Anything scheduled
// during a frame starts with the next frame; anything unscheduled during a
// frame does not run again, not even later in the same frame.
//
// A timer or update belongs to a target node (or to no node: nullptr) and
// does not run while its node is paused (not in the running scene, or
// paused explicitly). The scheduler does not own its targets; a node
// unschedules everything of its own when it is destroyed.

#include "engine/core/SchedulerTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // See Node::schedule. Scheduling the same key for the same target again
    // replaces the earlier timer. An empty key is refused (and logged).
    void schedule(SchedulerCallback callback, Node* target, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void unschedule(const std::string& key, const Node* target);
    bool isScheduled(const std::string& key, const Node* target) const;
    void unscheduleAllTimersForTarget(const Node* target);

    void scheduleUpdate(Node* target, int priority);
    void unscheduleUpdate(const Node* target);

    // Timers and update of the target.
    void unscheduleAllForTarget(const Node* target);
    // Everything, of every target.
    void unscheduleAll();

    void update(float dt);

private:
    class Timer;
    struct UpdateEntry {
        Node* target;
        int priority;
        bool removed;
    };

    std::shared_ptr<Timer> findTimer(const std::string& key, const Node* target) const;
    void sweep();

    std::vector<std::shared_ptr<UpdateEntry>> updates_;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<UpdateEntry*> pass_; // the entries of the frame's pass, kept for its memory
    bool updating_ = false;
};

} // namespace engine
