#pragma once
// A finger on the running scene, through the director's touch input, as a
// player's would be: a tap, a drag, a stroke along a path, and where a node
// is drawn. Every test
// that touches the screen touches it through these.

#include "support/NewGame.h"

#include "engine/base/Geometry.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"

#include <vector>

namespace testsupport {

// Down and up at `at`, without a frame between: a tap.
inline void tapAt(engine::Vec2 at, int finger = 0) {
    engine::TouchInput& touch = engine::Director::instance().getTouchInput();
    touch.touchesBegan({{finger, at}});
    touch.touchesEnded({{finger, at}});
}

// Down at `from`, then `steps` equal moves a frame apart until `from + by`,
// and up there: a drag (a sweep, a page turn, a scroll).
inline void dragFrom(engine::Vec2 from, engine::Vec2 by, int steps = 6, int finger = 0) {
    engine::TouchInput& touch = engine::Director::instance().getTouchInput();
    touch.touchesBegan({{finger, from}});
    for (int i = 1; i <= steps; ++i) {
        const float part = static_cast<float>(i) / static_cast<float>(steps);
        touch.touchesMoved({{finger, {from.x + by.x * part, from.y + by.y * part}}});
        frame();
    }
    touch.touchesEnded({{finger, {from.x + by.x, from.y + by.y}}});
}

// Down at the first point, moved through the others a frame apart, and up
// at the last: one stroke along a path (a sweep over the floor).
inline void strokeThrough(const std::vector<engine::Vec2>& points, int finger = 0) {
    if (points.empty()) return;
    engine::TouchInput& touch = engine::Director::instance().getTouchInput();
    touch.touchesBegan({{finger, points.front()}});
    for (const engine::Vec2 point : points) {
        touch.touchesMoved({{finger, point}});
        frame();
    }
    touch.touchesEnded({{finger, points.back()}});
}

// The middle of the node where it is drawn now.
inline engine::Vec2 middleOf(const engine::Node& node) {
    const engine::Size size = node.getContentSize();
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
}

} // namespace testsupport
