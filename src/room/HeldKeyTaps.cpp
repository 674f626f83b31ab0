#include "room/HeldKeyTaps.h"

void HeldKeyTaps::hold(double now) {
    if (held_) return;
    held_ = true;
    nextTapAt_ = now;
}

bool HeldKeyTaps::takeDueTap(double now) {
    if (!held_ || now < nextTapAt_) return false;
    nextTapAt_ += kInterval;
    // After a long frame the pace starts again from now rather than catching up.
    if (nextTapAt_ <= now) nextTapAt_ = now + kInterval;
    return true;
}
