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
    // Cancels every finger that is down (the window lost focus).
    void cancelAll();

    std::size_t getActiveTouchCount() const { return active_.size(); }

private:
    void finish(const std::vector<TouchPoint>& points, bool cancelled);

    EventDispatcher& dispatcher_;
    std::map<int, RefPtr<Touch>> active_;
};

} // namespace engine
