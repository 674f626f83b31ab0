#pragma once
// The base of what the event dispatcher delivers: touches or a named custom
// event. Events live on the stack of whoever dispatches them.

namespace engine {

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

} // namespace engine
