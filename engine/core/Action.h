#pragma once
// The base of every action: something that changes a target node over
// frames. The action manager steps it each frame until it is done.
//
// An action runs on one node at a time; make a new one for each node.

#include "engine/core/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // Called when the action starts on a node (also on each restart).
    virtual void startWithTarget(Node* target);
    // Called once the action is done or removed before its end.
    virtual void stop();
    // Advances the action by a frame of dt seconds.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;

    Node* getTarget() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

protected:
    Action() = default;

    Node* target_ = nullptr;

private:
    int tag_ = kInvalidTag;
};

// An action of known length. update(t) applies the state at fraction t of
// the duration, 0 to 1; the last update of a run is always t = 1 exactly.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    virtual void update(float t) = 0;

protected:
    explicit FiniteTimeAction(float duration) : duration_(duration > 0.0f ? duration : 0.0f) {}

private:
    float duration_;
};

} // namespace engine
