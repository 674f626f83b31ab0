/*
 * Pairs an event name with a callback: the dispatcher compares the name with that of the event
 * being sent and calls invoke on a match, which does nothing if the callback is empty.
 */
#pragma once
// Hears the custom events of one name.

#include "engine/core/EventListener.h"
#include "engine/core/RefPtr.h"

#include <functional>
#include <string>

namespace engine {

class EventCustom;

class EventListenerCustom : public EventListener {
public:
    using Callback = std::function<void(EventCustom*)>;

    static RefPtr<EventListenerCustom> create(std::string eventName, Callback callback) {
        return makeRef<EventListenerCustom>(std::move(eventName), std::move(callback));
    }
    EventListenerCustom(std::string eventName, Callback callback)
        : EventListener(Type::Custom), eventName_(std::move(eventName)), callback_(std::move(callback)) {}

    const std::string& getEventName() const { return eventName_; }
    void invoke(EventCustom* event) const {
        if (callback_) callback_(event);
    }

private:
    // Has no setter, so what the listener matches stays fixed after construction.
    std::string eventName_;
    Callback callback_;
};

} // namespace engine
