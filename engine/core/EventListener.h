#pragma once
// The base of every event listener. A listener is registered with the event
// dispatcher either for a node (scene-graph priority: the node drawn on top
// hears first; the listener is paused while its node is not running and goes
// with the node) or with a fixed priority (lower first; negative ones before
// all scene-graph listeners, positive ones after them).

#include "engine/core/Ref.h"

#include <string>

namespace engine {

class EventDispatcher;
class Node;

class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, TouchAllAtOnce, Custom };

    Type getType() const { return type_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // Whether it is registered with the dispatcher (and not removed).
    bool isRegistered() const { return registered_; }
    Node* getAssociatedNode() const { return node_; }
    int getFixedPriority() const { return fixedPriority_; }

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    friend class EventDispatcher;

    Type type_;
    bool enabled_ = true;
    bool registered_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
};

} // namespace engine
