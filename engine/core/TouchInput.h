#pragma once
// Turns the platform's touch points into touch events: keeps one Touch per
// finger id from began to ended and dispatches each phase. Locations are in
// design coordinates (see Director::convertToGL for window points).

#include "engine/base/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Touch.h"

#include <map>
#include <vector>

namespace engine {

class EventDispatcher;

struct TouchPoint {
    int id;
    Vec2 location;
};

class TouchInput {
public:
    explicit TouchInput(EventDispatcher& dispatcher) : dispatcher_(dispatcher) {}

    // A began for an id that is already down, or a move or end for an id
    // that is not, is ignored.
    void touchesBegan(const std::vector<TouchPoint>& points);
    void touchesMoved(const std::vector<TouchPoint>& points);
    void touchesEnded(const std::vector<TouchPoint>& points);
    void touchesCancelled(const std::vector<TouchPoint>& points);
    // Cancels every finger that is down (the window lost focus), held ones too.
    void cancelAll();

    std::size_t getActiveTouchCount() const { return active_.size(); }

    // While held, touches are kept in order instead of dispatched (the first
    // scene is asked for but not running yet, so nothing could take them);
    // release() dispatches them as if they had just arrived.
    void hold() { held_ = true; }
    void release();
    // Forgets held touches without dispatching them and stops holding.
    void dropHeld();

private:
    enum class Phase { Began, Moved, Ended, Cancelled };

    void finish(const std::vector<TouchPoint>& points, bool cancelled);
    bool keepIfHeld(Phase phase, const std::vector<TouchPoint>& points);

    EventDispatcher& dispatcher_;
    std::map<int, RefPtr<Touch>> active_;
    bool held_ = false;
    std::vector<std::pair<Phase, std::vector<TouchPoint>>> heldTouches_;
};

} // namespace engine
