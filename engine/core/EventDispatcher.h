#pragma once
// Delivers touches and custom events to listeners, in priority order:
// negative fixed priorities (lowest first), then scene-graph listeners (the
// node drawn on top first), then positive fixed priorities (lowest first);
// equal priorities in the order the listeners were added.
//
// Listeners may be added and removed at any time, also from inside a
// handler: one added during a dispatch first hears the next event; one
// removed during a dispatch is not called again, not even by the event
// being delivered. The dispatcher keeps its listeners alive while they are
// registered.

#include "engine/base/Geometry.h"
#include "engine/core/EventListener.h"
#include "engine/core/RefPtr.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Event;
class EventCustom;
class EventListenerCustom;
class EventTouch;
class Node;

class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Each returns false (and logs) for a missing or already registered
    // listener, a missing node, or a fixed priority of 0 (kept for nodes).
    bool addEventListenerWithSceneGraphPriority(const RefPtr<EventListener>& listener, Node* node);
    bool addEventListenerWithFixedPriority(const RefPtr<EventListener>& listener, int fixedPriority);
    // A custom listener at fixed priority 1.
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                std::function<void(EventCustom*)> callback);

    // Harmless for a listener that is no longer registered.
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(const Node* node);
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllEventListeners();

    void dispatchEvent(Event& event);

    // What a touch beginning at `worldPoint` would reach, asked without
    // touching anything: the nodes of the one-by-one listeners that would
    // claim it (EventListenerTouchOneByOne::wouldClaimAt), in the order they
    // would hear it, up to the first that swallows it (null for a listener
    // of fixed priority).
    std::vector<Node*> touchTakersAt(Vec2 worldPoint) const;
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

private:
    bool add(const RefPtr<EventListener>& listener, Node* node, int fixedPriority);
    void unregister(EventListener& listener);
    // Registered listeners that the event concerns, in the order they hear
    // it; with claimersOnly (a touch event) the one-by-one listeners only
    // when they claimed one of its touches.
    std::vector<RefPtr<EventListener>> listenersFor(const Event& event, bool claimersOnly = false) const;
    void dispatchTouchEvent(EventTouch& event);
    void dispatchToCustomListeners(EventCustom& event);
    void sweep();
    // Every listener of listeners_ of the event's kind (the touch listeners,
    // or the custom ones of every name) in the order they hear it: sorted
    // again only when listeners_ changed, or, when any of them belongs to a
    // node, the scene graph (Node::graphRevision) or the running scene did.
    // A finger sweeping the room asks for it on every move.
    struct Order {
        std::vector<EventListener*> listeners;
        bool known = false;
        bool followsGraph = false;
        std::uint64_t listenersRevision = 0;
        std::uint64_t graphRevision = 0;
        const Node* scene = nullptr;
    };
    const std::vector<EventListener*>& orderOf(const Event& event) const;

    std::vector<RefPtr<EventListener>> listeners_;
    std::vector<RefPtr<EventListener>> pendingAdditions_;
    std::uint64_t listenersRevision_ = 0; // counts the changes of listeners_
    mutable Order touchOrder_;
    mutable Order customOrder_;
    int dispatchDepth_ = 0;
};

} // namespace engine
