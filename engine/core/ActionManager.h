#pragma once
// Runs the actions of every node, once a frame, in the order they were
// started. An action started during a frame takes its first step in the next
// frame; an action stopped during a frame takes no further step. The actions
// of a paused node wait. A node's actions go when it is destroyed.

#include "engine/core/Action.h"
#include "engine/core/RefPtr.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

class Node;

class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // False (and a log line) when the action is missing or already running.
    bool addAction(const RefPtr<Action>& action, Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);
    void removeAllActions();

    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void update(float dt);

private:
    struct Entry {
        Node* target;
        RefPtr<Action> action;
        bool removed;
    };

    void removeWhere(const std::function<bool(const Entry&)>& matches, bool firstOnly);
    void sweep();

    std::vector<Entry> entries_;
    bool updating_ = false;
};

} // namespace engine
