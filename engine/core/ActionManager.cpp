/*
 * Keeps the running actions in one list, in start order, and steps them once per update().
 * Removing an action marks its entry and stops it; sweep() erases the marked entries, right away
 * outside update() and after the loop inside it, so the loop's indices stay valid while a step
 * adds or removes actions.
 */
#include "engine/core/ActionManager.h"

#include "engine/base/Log.h"
#include "engine/core/Action.h"
#include "engine/core/Node.h"

namespace engine {

bool ActionManager::addAction(const RefPtr<Action>& action, Node* target) {
    if (!action || !target) {
        logError("ActionManager::addAction: an action needs an action and a target");
        return false;
    }
    for (const Entry& entry : entries_) {
        // Marked entries don't count, so an action stopped earlier in this frame can be added
        // again before the sweep.
        if (!entry.removed && entry.action == action) {
            logError("ActionManager::addAction: the action already runs; make a new one for each node");
            return false;
        }
    }
    entries_.push_back(Entry{target, action, false});
    // Comes after the push, so code run by the start can already find the action by tag.
    action->startWithTarget(target);
    return true;
}

void ActionManager::removeAction(Action* action) {
    removeWhere([action](const Entry& e) { return e.action.get() == action; }, true);
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    removeWhere([tag, target](const Entry& e) { return e.target == target && e.action->getTag() == tag; }, true);
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    removeWhere([target](const Entry& e) { return e.target == target; }, false);
}

void ActionManager::removeAllActions() {
    removeWhere([](const Entry&) { return true; }, false);
}

void ActionManager::removeWhere(const std::function<bool(const Entry&)>& matches, bool firstOnly) {
    for (Entry& entry : entries_) {
        if (entry.removed || !matches(entry)) continue;
        // Stopped at once, so that a sequence stopped by one of its own
        // callbacks runs none of its later steps.
        entry.removed = true;
        entry.action->stop();
        if (firstOnly) break;
    }
    // Erasing during update() would shift the entries it is walking by index.
    if (!updating_) sweep();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const Entry& entry : entries_) {
        if (!entry.removed && entry.target == target && entry.action->getTag() == tag) return entry.action.get();
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    std::size_t count = 0;
    for (const Entry& entry : entries_) {
        if (!entry.removed && entry.target == target) ++count;
    }
    return count;
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Fixed before the loop: with three entries, an action started by one of them lands at index 3
    // and is not stepped in this pass.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].removed || entries_[i].target->isPaused()) continue;
        // The step may stop the action or remove and release the node.
        const RefPtr<Action> action = entries_[i].action;
        const RefPtr<Node> target = retained(entries_[i].target);
        action->step(dt);
        // If the step removed its own action, removeWhere() has already stopped it; the check
        // prevents a second stop().
        if (!entries_[i].removed && action->isDone()) {
            entries_[i].removed = true;
            action->stop();
        }
    }
    updating_ = false;
    sweep();
}

void ActionManager::sweep() {
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

} // namespace engine
