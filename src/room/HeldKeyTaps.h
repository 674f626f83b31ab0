#pragma once
// The pace of a key held on the cat: it taps at once, then again every
// kInterval of game time for as long as the key is down, never sooner and
// never twice in one frame. The pace is the room's double-tap interval: the
// room's gestures take two taps of one finger that come closer together
// than that as one double tap, so a finger's separate taps come at most that
// often (five a second, a brisk finger). A held key thus spends the tap
// stock no faster than a finger tapping on and on.

#include "room/GestureLayer.h"

class HeldKeyTaps {
public:
    static constexpr double kInterval = GestureLayer::kDoubleTapInterval;

    // The key went down at `now` (a hold already under way goes on as it was).
    void hold(double now);
    void release() { held_ = false; }
    bool isHeld() const { return held_; }
    // Whether a tap is due at `now`; when it is, the next one is due
    // kInterval after it (or after `now`, when the frames fell behind).
    bool takeDueTap(double now);

private:
    bool held_ = false;
    double nextTapAt_ = 0.0;
};
