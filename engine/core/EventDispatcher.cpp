/*
 * Delivers touch and named events to registered listeners, synchronously, in one fixed order. An
 * event enters through dispatchEvent, which raises a depth count, asks listenersFor for a filtered
 * copy of the sorted order and calls the handlers. orderOf keeps one sorted list for touches and
 * one for custom events, and rebuilds a list only when a revision number or the running scene
 * shows it is stale. Handlers may add or remove listeners: while the depth is above zero,
 * additions wait in a second list and removals only clear a flag. sweep applies both once the
 * outermost dispatch ends.
 */
#include "engine/core/EventDispatcher.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventCustom.h"
#include "engine/core/EventListenerCustom.h"
#include "engine/core/EventListenerTouchAllAtOnce.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/EventTouch.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {

using DrawOrder = std::unordered_map<const Node*, int>;

// Numbers the nodes of the running scene in the order they are drawn:
// children below zero, the node, then the other children.
void numberInDrawOrder(const Node& node, DrawOrder& order) {
    // The first loop stops at the first child that is not below zero, so the children must already
    // be sorted by local z-order. With children A at -1 and B at 0, A gets 0, the node 1 and B 2:
    // a higher number is drawn later and lies on top.
    const auto& children = node.getChildren();
    auto it = children.begin();
    for (; it != children.end() && (*it)->getLocalZOrder() < 0; ++it) numberInDrawOrder(**it, order);
    order.emplace(&node, static_cast<int>(order.size()));
    for (; it != children.end(); ++it) numberInDrawOrder(**it, order);
}

// Asked again right before each call, not just when the list is gathered, because an earlier
// handler of the same event may have removed or disabled this listener or paused its node. A
// listener without a node is not affected by pausing.
bool canHear(const EventListener& listener) {
    if (!listener.isRegistered() || !listener.isEnabled()) return false;
    const Node* node = listener.getAssociatedNode();
    return node == nullptr || (node->isRunning() && !node->isPaused());
}

// Custom events match by exact name. A touch event concerns both kinds of touch listener;
// dispatchTouchEvent tells them apart.
bool concerns(const EventListener& listener, const Event& event) {
    if (event.getType() == Event::Type::Custom) {
        return listener.getType() == EventListener::Type::Custom &&
               static_cast<const EventListenerCustom&>(listener).getEventName() ==
                   static_cast<const EventCustom&>(event).getEventName();
    }
    return listener.getType() != EventListener::Type::Custom;
}

} // namespace

// [SECTION] Registration

bool EventDispatcher::addEventListenerWithSceneGraphPriority(const RefPtr<EventListener>& listener, Node* node) {
    if (node == nullptr) {
        logError("EventDispatcher: a scene-graph listener needs a node");
        return false;
    }
    // The 0 is only a filler: orderOf ranks a listener that has a node by that node's place in the
    // scene and does not look at its fixed priority.
    return add(listener, node, 0);
}

bool EventDispatcher::addEventListenerWithFixedPriority(const RefPtr<EventListener>& listener, int fixedPriority) {
    if (fixedPriority == 0) {
        logError("EventDispatcher: fixed priority 0 is kept for scene-graph listeners");
        return false;
    }
    return add(listener, nullptr, fixedPriority);
}

// Fixed priority 1 puts the listener after the negative priorities and the scene-graph listeners.
// The returned pointer is not owning: the dispatcher's list holds the reference, so the pointer
// must not be used once the listener has been removed.
EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             std::function<void(EventCustom*)> callback) {
    const RefPtr<EventListenerCustom> listener = EventListenerCustom::create(eventName, std::move(callback));
    return add(listener, nullptr, 1) ? listener.get() : nullptr;
}

bool EventDispatcher::add(const RefPtr<EventListener>& listener, Node* node, int fixedPriority) {
    if (!listener || listener->registered_) {
        logError("EventDispatcher: the listener is missing or already registered");
        return false;
    }
    // Set at once, even when the listener goes to the pending list, so that a second add during
    // the same dispatch is refused.
    listener->registered_ = true;
    listener->node_ = node;
    listener->fixedPriority_ = fixedPriority;
    (dispatchDepth_ > 0 ? pendingAdditions_ : listeners_).push_back(listener);
    ++listenersRevision_;
    return true;
}

void EventDispatcher::unregister(EventListener& listener) {
    listener.registered_ = false;
    if (listener.getType() == EventListener::Type::TouchOneByOne) {
        // Claims end with the registration, so a listener that is added again later does not
        // receive the rest of a touch it claimed before.
        static_cast<EventListenerTouchOneByOne&>(listener).claimedTouches_.clear();
    }
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    // Found by address first: callers may hold a plain pointer to a listener
    // that went already (with its node), and that must stay harmless.
    for (auto* list : {&listeners_, &pendingAdditions_}) {
        for (const RefPtr<EventListener>& l : *list) {
            if (l.get() == listener) unregister(*l);
        }
    }
    sweep();
}

void EventDispatcher::removeEventListenersForTarget(const Node* node) {
    for (auto* list : {&listeners_, &pendingAdditions_}) {
        for (const RefPtr<EventListener>& l : *list) {
            if (l->node_ == node) unregister(*l);
        }
    }
    sweep();
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    // A throwaway event lets concerns() do the name matching, so removal and delivery agree on
    // which listeners belong to a name.
    const EventCustom probe(eventName);
    for (auto* list : {&listeners_, &pendingAdditions_}) {
        for (const RefPtr<EventListener>& l : *list) {
            if (concerns(*l, probe)) unregister(*l);
        }
    }
    sweep();
}

void EventDispatcher::removeAllEventListeners() {
    for (auto* list : {&listeners_, &pendingAdditions_}) {
        for (const RefPtr<EventListener>& l : *list) unregister(*l);
    }
    sweep();
}

void EventDispatcher::sweep() {
    // In a nested dispatch the depth is still above zero here, so a listener added by a handler is
    // not heard until the outermost event is finished.
    if (dispatchDepth_ > 0) return;
    const std::size_t before = listeners_.size();
    std::erase_if(listeners_, [](const RefPtr<EventListener>& l) { return !l->registered_; });
    const bool changed = listeners_.size() != before || !pendingAdditions_.empty();
    for (RefPtr<EventListener>& l : pendingAdditions_) listeners_.push_back(std::move(l));
    pendingAdditions_.clear();
    // The cached orders hold plain pointers into listeners_. Raising the revision after an erase
    // makes orderOf rebuild them before a pointer to a released listener can be used. The rise in
    // add() is not enough for additions either: a nested dispatch may have rebuilt an order since
    // then, while the newcomer was still pending.
    if (changed) ++listenersRevision_;
}

// [SECTION] Order

const std::vector<EventListener*>& EventDispatcher::orderOf(const Event& event) const {
    const bool custom = event.getType() == Event::Type::Custom;
    Order& order = custom ? customOrder_ : touchOrder_;
    const Scene* scene = Director::instance().getRunningScene();
    // Without scene-graph listeners the order depends on fixed priorities alone, so changes to the
    // node tree or the scene do not make it stale.
    if (order.known && order.listenersRevision == listenersRevision_ &&
        (!order.followsGraph || (order.graphRevision == Node::graphRevision() && order.scene == scene))) {
        return order.listeners;
    }
    // Each listener's rank is looked up once, not in every comparison.
    struct Ranked {
        std::pair<int, long long> rank;
        EventListener* listener;
    };
    std::vector<Ranked> ranked;
    bool anySceneGraph = false;
    for (const RefPtr<EventListener>& l : listeners_) {
        if ((l->getType() == EventListener::Type::Custom) != custom) continue;
        ranked.push_back({{}, l.get()});
        anySceneGraph = anySceneGraph || l->node_ != nullptr;
    }
    DrawOrder drawOrder;
    if (anySceneGraph && scene != nullptr) numberInDrawOrder(*scene, drawOrder);
    // Negative fixed priorities, then the scene graph from the top, then
    // positive fixed priorities; equal ranks in the order they were added.
    for (Ranked& r : ranked) {
        const EventListener& l = *r.listener;
        if (l.node_ == nullptr) {
            // Ranks compare group first, then value. Fixed priorities -5, -1 and 3 become (0, -5),
            // (0, -1) and (2, 3), and group 1 between them is the scene graph.
            r.rank = {l.fixedPriority_ < 0 ? 0 : 2, l.fixedPriority_};
        } else {
            const auto found = drawOrder.find(l.node_);
            // The draw number is negated so that the topmost node sorts first: numbers 0, 1 and 2
            // give 0, -1 and -2, and -2 is heard first. A node outside the running scene gets 1,
            // behind every node in it.
            r.rank = {1, found == drawOrder.end() ? 1 : -static_cast<long long>(found->second)};
        }
    }
    // The sort must be stable: several listeners on one node have equal ranks and keep the order
    // they were added in.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) { return a.rank < b.rank; });
    order.listeners.clear();
    for (const Ranked& r : ranked) order.listeners.push_back(r.listener);
    order.known = true;
    order.followsGraph = anySceneGraph;
    order.listenersRevision = listenersRevision_;
    order.graphRevision = Node::graphRevision();
    order.scene = scene;
    return order.listeners;
}

// The result holds references, so a listener removed by a handler stays alive until the loop over
// this list is done.
std::vector<RefPtr<EventListener>> EventDispatcher::listenersFor(const Event& event, bool claimersOnly) const {
    // After the touch began, a one-by-one listener hears only touches it claimed.
    const auto claimedNone = [&event](const EventListener& l) {
        if (l.getType() != EventListener::Type::TouchOneByOne) return false;
        const auto& oneByOne = static_cast<const EventListenerTouchOneByOne&>(l);
        if (oneByOne.claimedTouches_.empty()) return true;
        const auto& touches = static_cast<const EventTouch&>(event).getTouches();
        return std::none_of(touches.begin(), touches.end(),
                            [&oneByOne](const Touch* touch) { return oneByOne.hasClaimed(touch); });
    };
    // The sorted order of all of them, filtered: a stable sort of the few
    // the event concerns would give them in the same order.
    std::vector<RefPtr<EventListener>> result;
    for (EventListener* l : orderOf(event)) {
        // A listener removed during a dispatch is still in listeners_ until the sweep, hence the
        // check of registered_. concerns() must come before claimedNone(), which casts the event
        // to a touch event.
        if (l->registered_ && concerns(*l, event) && !(claimersOnly && claimedNone(*l))) result.push_back(retained(l));
    }
    return result;
}

// [SECTION] Dispatch

void EventDispatcher::dispatchEvent(Event& event) {
    ++dispatchDepth_;
    if (event.getType() == Event::Type::Touch) {
        dispatchTouchEvent(static_cast<EventTouch&>(event));
    } else {
        dispatchToCustomListeners(static_cast<EventCustom&>(event));
    }
    --dispatchDepth_;
    sweep();
}

// Answers who would take a touch at a point without calling a touch handler: it walks the order of
// a began touch and asks each listener's wouldClaimAt. A listener that has not set wouldClaimAt is
// passed over, even if it swallows touches. The nodes come in hearing order, and the walk ends at
// the first taker that swallows.
std::vector<Node*> EventDispatcher::touchTakersAt(Vec2 worldPoint) const {
    std::vector<Node*> takers;
    const EventTouch probe(EventTouch::EventCode::Began, {});
    for (const RefPtr<EventListener>& l : listenersFor(probe)) {
        if (l->getType() != EventListener::Type::TouchOneByOne || !canHear(*l)) continue;
        const auto& listener = static_cast<const EventListenerTouchOneByOne&>(*l);
        if (!listener.wouldClaimAt || !listener.wouldClaimAt(worldPoint)) continue;
        takers.push_back(listener.getAssociatedNode());
        if (listener.isSwallowTouches()) break;
    }
    return takers;
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    EventCustom event(eventName, userData);
    dispatchEvent(event);
}

void EventDispatcher::dispatchToCustomListeners(EventCustom& event) {
    for (const RefPtr<EventListener>& l : listenersFor(event)) {
        if (canHear(*l)) static_cast<const EventListenerCustom&>(*l).invoke(&event);
    }
}

// Works in two passes: one-by-one listeners first, touch by touch, then the all-at-once listeners
// with whatever touches are left. Claims are matched by the address of the Touch, so one touch
// must keep the same object from began to ended or cancelled.
void EventDispatcher::dispatchTouchEvent(EventTouch& event) {
    using Code = EventTouch::EventCode;
    const Code code = event.getEventCode();
    const std::vector<RefPtr<EventListener>> listeners = listenersFor(event, code != Code::Began);
    std::vector<Touch*> unswallowed = event.getTouches();

    for (Touch* touch : event.getTouches()) {
        for (const RefPtr<EventListener>& l : listeners) {
            if (l->getType() != EventListener::Type::TouchOneByOne || !canHear(*l)) continue;
            auto& listener = static_cast<EventListenerTouchOneByOne&>(*l);
            bool claimed = false;
            if (code == Code::Began) {
                claimed = listener.onTouchBegan && listener.onTouchBegan(touch, &event);
                // onTouchBegan may remove its own listener. The claim is then not recorded, since
                // unregister has just cleared the list, but the touch still counts as claimed
                // below and can be swallowed.
                if (claimed && listener.registered_) listener.claimedTouches_.push_back(touch);
            } else if (listener.hasClaimed(touch)) {
                claimed = true;
                // The claim is dropped before the handler runs, so it is gone whatever the handler
                // does, and even when no handler is set. A move keeps it.
                if (code != Code::Moved) std::erase(listener.claimedTouches_, touch);
                const auto& handler = code == Code::Moved   ? listener.onTouchMoved
                                      : code == Code::Ended ? listener.onTouchEnded
                                                            : listener.onTouchCancelled;
                if (handler) handler(touch, &event);
            }
            // A claim alone does not stop the touch: without swallowing, listeners further down
            // may claim it too. With touches A and B, if a swallowing listener claims only A, the
            // all-at-once listeners receive just B.
            if (claimed && listener.isSwallowTouches()) {
                std::erase(unswallowed, touch);
                break;
            }
        }
    }
    if (unswallowed.empty()) return;

    // No listener in this pass can withhold touches from the next; each one that can hear gets the
    // same list.
    for (const RefPtr<EventListener>& l : listeners) {
        if (l->getType() != EventListener::Type::TouchAllAtOnce || !canHear(*l)) continue;
        const auto& listener = static_cast<const EventListenerTouchAllAtOnce&>(*l);
        const auto& handler = code == Code::Began   ? listener.onTouchesBegan
                              : code == Code::Moved ? listener.onTouchesMoved
                              : code == Code::Ended ? listener.onTouchesEnded
                                                    : listener.onTouchesCancelled;
        if (handler) handler(unswallowed, &event);
    }
}

} // namespace engine
