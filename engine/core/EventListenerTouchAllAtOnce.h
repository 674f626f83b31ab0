#pragma once
// Hears every touch of an event at once (multi-touch), except those that a
// swallowing one-by-one listener claimed.

#include "engine/core/EventListener.h"
#include "engine/core/RefPtr.h"

#include <functional>
#include <vector>

namespace engine {

class Event;
class Touch;

class EventListenerTouchAllAtOnce : public EventListener {
public:
    using Handler = std::function<void(const std::vector<Touch*>&, Event*)>;

    static RefPtr<EventListenerTouchAllAtOnce> create() { return makeRef<EventListenerTouchAllAtOnce>(); }
    EventListenerTouchAllAtOnce() : EventListener(Type::TouchAllAtOnce) {}

    Handler onTouchesBegan;
    Handler onTouchesMoved;
    Handler onTouchesEnded;
    Handler onTouchesCancelled;
};

} // namespace engine
