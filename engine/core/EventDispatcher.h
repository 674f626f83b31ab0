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
#include <unordered_map>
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
    using ListenerFilter = std::function<bool(const EventListener&)>;
    // Registered listeners that the event concerns (and `keep` keeps, when
    // given), in the order they hear it.
    std::vector<RefPtr<EventListener>> listenersFor(const Event& event, const ListenerFilter& keep = {}) const;
    void dispatchTouchEvent(EventTouch& event);
    void dispatchToCustomListeners(EventCustom& event);
    void sweep();
    // The running scene's nodes numbered in drawing order, worked out again
    // only after the scene graph changed (Node::graphRevision).
    const std::unordered_map<const Node*, int>& drawOrder() const;

    std::vector<RefPtr<EventListener>> listeners_;
    std::vector<RefPtr<EventListener>> pendingAdditions_;
    int dispatchDepth_ = 0;
    mutable std::unordered_map<const Node*, int> drawOrder_;
    mutable std::uint64_t drawOrderRevision_ = 0;
    mutable const Node* drawOrderScene_ = nullptr;
    mutable bool drawOrderKnown_ = false;
};

} // namespace engine
