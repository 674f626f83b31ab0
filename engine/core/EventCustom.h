#pragma once
// An event sent by name, with optional user data.

#include "engine/core/Event.h"

#include <string>

namespace engine {

// The user data is whatever the sender passes: not owned, and valid only
// while the event is being dispatched.
class EventCustom : public Event {
public:
    explicit EventCustom(std::string eventName, void* userData = nullptr)
        : Event(Type::Custom), eventName_(std::move(eventName)), userData_(userData) {}

    const std::string& getEventName() const { return eventName_; }
    void* getUserData() const { return userData_; }
    void setUserData(void* userData) { userData_ = userData; }

private:
    std::string eventName_;
    void* userData_;
};

} // namespace engine
