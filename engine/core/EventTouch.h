/*
 * Bundles a phase code with the touches it applies to; the touches are held as plain pointers that
 * this event does not own, so they must outlive its dispatch.
 */
#pragma once
// One phase of one or more touches.

#include "engine/core/Event.h"

#include <vector>

namespace engine {

class Touch;

class EventTouch : public Event {
public:
    enum class EventCode { Began, Moved, Ended, Cancelled };

    EventTouch(EventCode code, std::vector<Touch*> touches)
        : Event(Type::Touch), code_(code), touches_(std::move(touches)) {}

    EventCode getEventCode() const { return code_; }
    const std::vector<Touch*>& getTouches() const { return touches_; }

private:
    EventCode code_;
    std::vector<Touch*> touches_;
};

} // namespace engine
