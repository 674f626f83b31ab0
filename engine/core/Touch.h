#pragma once
// One finger (or the mouse) on the screen, in design coordinates (y up).
// The same object stands for the finger from touch-began to touch-ended.

#include "engine/base/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"

namespace engine {

class Touch : public Ref {
public:
    static RefPtr<Touch> create(int id, Vec2 location) { return makeRef<Touch>(id, location); }
    Touch(int id, Vec2 location) : id_(id), location_(location), previous_(location), start_(location) {}

    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }

    // A new position of the finger; the old one becomes the previous one.
    void moveTo(Vec2 location) {
        previous_ = location_;
        location_ = location;
    }

private:
    int id_;
    Vec2 location_;
    Vec2 previous_;
    Vec2 start_;
};

} // namespace engine
