#pragma once
// Hears one touch at a time. A touch belongs to the listener only if its
// onTouchBegan returned true (it claimed it); only then does the listener hear
// the touch's moves and end. A swallowing listener keeps a claimed touch from
// every listener after it.

#include "engine/base/Geometry.h"
#include "engine/core/EventListener.h"
#include "engine/core/RefPtr.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace engine {

class Event;
class Touch;

class EventListenerTouchOneByOne : public EventListener {
public:
    static RefPtr<EventListenerTouchOneByOne> create() { return makeRef<EventListenerTouchOneByOne>(); }
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;
    // Whether a touch beginning at the world point would be claimed, asked
    // without touching anything (the keyboard focus asks what a tap would
    // reach). A listener without it is taken to claim nothing.
    std::function<bool(Vec2)> wouldClaimAt;

    void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
    bool isSwallowTouches() const { return swallowTouches_; }

private:
    friend class EventDispatcher;

    bool hasClaimed(const Touch* touch) const {
        return std::find(claimedTouches_.begin(), claimedTouches_.end(), touch) != claimedTouches_.end();
    }

    bool swallowTouches_ = false;
    std::vector<Touch*> claimedTouches_;
};

} // namespace engine
