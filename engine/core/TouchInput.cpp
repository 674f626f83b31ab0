/*
 * Keeps the table of fingers that are down and turns incoming points into touch events. Each entry
 * point first offers its points to keepIfHeld(); if they are not held, it updates the table and
 * dispatches one event for all points that count, or none if no point does. Ends and cancels share
 * finish(), which also removes the fingers from the table.
 */
#include "engine/core/TouchInput.h"

#include "engine/core/EventTouch.h"
#include "engine/core/EventDispatcher.h"

namespace engine {

bool TouchInput::keepIfHeld(Phase phase, const std::vector<TouchPoint>& points) {
    if (!held_) return false;
    heldTouches_.emplace_back(phase, points);
    return true;
}

// The flag is cleared first, or the calls below would put the touches straight back. The list is
// moved to a local, so if a handler calls hold() during the replay, the remaining touches are
// collected afresh in their order.
void TouchInput::release() {
    held_ = false;
    auto touches = std::move(heldTouches_);
    heldTouches_.clear();
    for (const auto& [phase, points] : touches) {
        switch (phase) {
        case Phase::Began: touchesBegan(points); break;
        case Phase::Moved: touchesMoved(points); break;
        case Phase::Ended: touchesEnded(points); break;
        case Phase::Cancelled: touchesCancelled(points); break;
        }
    }
}

void TouchInput::dropHeld() {
    held_ = false;
    heldTouches_.clear();
}

void TouchInput::touchesBegan(const std::vector<TouchPoint>& points) {
    if (keepIfHeld(Phase::Began, points)) return;
    std::vector<Touch*> touches;
    for (const TouchPoint& p : points) {
        if (active_.contains(p.id)) continue;
        const RefPtr<Touch> touch = Touch::create(p.id, p.location);
        active_.emplace(p.id, touch);
        touches.push_back(touch.get());
    }
    if (touches.empty()) return;
    EventTouch event(EventTouch::EventCode::Began, std::move(touches));
    dispatcher_.dispatchEvent(event);
}

void TouchInput::touchesMoved(const std::vector<TouchPoint>& points) {
    if (keepIfHeld(Phase::Moved, points)) return;
    std::vector<Touch*> touches;
    for (const TouchPoint& p : points) {
        const auto it = active_.find(p.id);
        if (it == active_.end()) continue;
        it->second->moveTo(p.location);
        touches.push_back(it->second.get());
    }
    if (touches.empty()) return;
    EventTouch event(EventTouch::EventCode::Moved, std::move(touches));
    dispatcher_.dispatchEvent(event);
}

void TouchInput::touchesEnded(const std::vector<TouchPoint>& points) {
    if (!keepIfHeld(Phase::Ended, points)) finish(points, false);
}

void TouchInput::touchesCancelled(const std::vector<TouchPoint>& points) {
    if (!keepIfHeld(Phase::Cancelled, points)) finish(points, true);
}

// Goes to finish() directly, so it dispatches even while holding, and leaves held_ as it is. The
// points are copied out first because finish() erases from active_.
void TouchInput::cancelAll() {
    heldTouches_.clear();
    std::vector<TouchPoint> points;
    for (const auto& [id, touch] : active_) points.push_back({id, touch->getLocation()});
    finish(points, true);
}

// The fingers leave active_ before the dispatch, so a handler no longer finds them counted; the
// references in ending keep the touches alive until the event is done.
void TouchInput::finish(const std::vector<TouchPoint>& points, bool cancelled) {
    std::vector<RefPtr<Touch>> ending;
    for (const TouchPoint& p : points) {
        const auto it = active_.find(p.id);
        if (it == active_.end()) continue;
        // Moving to the same place would overwrite the previous location: a finger that moved from
        // x = 10 to 14 and ends at 14 keeps its delta of 4 instead of 0.
        if (it->second->getLocation() != p.location) it->second->moveTo(p.location);
        ending.push_back(it->second);
        active_.erase(it);
    }
    if (ending.empty()) return;
    std::vector<Touch*> touches;
    for (const RefPtr<Touch>& t : ending) touches.push_back(t.get());
    EventTouch event(cancelled ? EventTouch::EventCode::Cancelled : EventTouch::EventCode::Ended, std::move(touches));
    dispatcher_.dispatchEvent(event);
}

} // namespace engine
