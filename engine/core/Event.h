#pragma once
// What the event dispatcher delivers: touches or a named custom event.
// Events live on the stack of whoever dispatches them.

#include <string>
#include <vector>

namespace engine {

class Touch;

class Event {
public:
    enum class Type { Touch, Custom };

    virtual ~Event() = default;
    Type getType() const { return type_; }

protected:
    explicit Event(Type type) : type_(type) {}

private:
    Type type_;
};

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
