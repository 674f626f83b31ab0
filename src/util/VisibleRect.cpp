/*
 * Computes named points of the visible area as fractions of a rectangle. Each goes through
 * point(), where lazyInit() first copies the director's current origin and size into one shared
 * static rectangle. Fractions grow rightwards and upwards, so (1, 1) is the right top corner.
 */
#include "util/VisibleRect.h"

#include "engine/core/Director.h"

namespace util {
namespace {

engine::Rect& visibleRect() {
    static engine::Rect rect;
    return rect;
}

// The point at fractions (fx, fy) of the freshly read area.
engine::Vec2 point(float fx, float fy) {
    VisibleRect::lazyInit();
    const engine::Rect& r = visibleRect();
    // The origin is added because the area need not start at zero: with origin (0, 100) and size
    // 720 x 1080, top() is (360, 1180).
    return {r.origin.x + r.size.width * fx, r.origin.y + r.size.height * fy};
}

} // namespace

void VisibleRect::lazyInit() {
    const auto& director = engine::Director::instance();
    visibleRect() = engine::Rect(director.getVisibleOrigin(), director.getVisibleSize());
}

engine::Rect VisibleRect::getVisibleRect() {
    lazyInit();
    return visibleRect();
}

engine::Vec2 VisibleRect::left() { return point(0.0f, 0.5f); }
engine::Vec2 VisibleRect::right() { return point(1.0f, 0.5f); }
engine::Vec2 VisibleRect::top() { return point(0.5f, 1.0f); }
engine::Vec2 VisibleRect::bottom() { return point(0.5f, 0.0f); }
engine::Vec2 VisibleRect::center() { return point(0.5f, 0.5f); }
engine::Vec2 VisibleRect::leftTop() { return point(0.0f, 1.0f); }
engine::Vec2 VisibleRect::rightTop() { return point(1.0f, 1.0f); }
engine::Vec2 VisibleRect::leftBottom() { return point(0.0f, 0.0f); }
engine::Vec2 VisibleRect::rightBottom() { return point(1.0f, 0.0f); }

} // namespace util
