#pragma once
// Every hairball object of the room, in creation order, and the floor area
// where they land. Objects are made until the capacity is reached and then
// only reused: at most `capacity` exist, gathered ones wait hidden.

#include "room/Hairball.h"

#include "engine/base/Geometry.h"
#include "engine/core/RefPtr.h"

#include <vector>

class HairballPool {
public:
    static constexpr int kDefaultCapacity = 256;

    void setCapacity(int capacity) { capacity_ = capacity; }
    void reserve(int count) { hairballs_.reserve(static_cast<std::size_t>(count)); }
    void setArea(const engine::Rect& area) { area_ = area; }
    const engine::Rect& getArea() const { return area_; }
    const std::vector<engine::RefPtr<Hairball>>& getHairballs() const { return hairballs_; }

    // A new object while fewer than the capacity exist, else the first free
    // one (set new and shown); none when all are in use. Scaled 0.95..1.05.
    Hairball* getHairball();
    // A whole-numbered random point of the area.
    engine::Vec2 getRandomPosition() const;
    // A hairball of that cat thrown from `from` to a random floor point.
    Hairball* addHairballFromTarget(engine::Vec2 from, int catNo, Hairball::Callback callback);
    // A hairball of a random unlocked cat, rolling in from half a screen
    // away on the side of the nearer screen edge; lying (gatherable) at
    // once. `screen` is the window in the area's space.
    Hairball* addAutoHairball(const engine::Rect& screen);

    int countActive() const;
    int countLying() const;
    // Releases every object (the room's end).
    void clear() { hairballs_.clear(); }

private:
    int capacity_ = kDefaultCapacity;
    std::vector<engine::RefPtr<Hairball>> hairballs_;
    engine::Rect area_;
};
