#pragma once
// The named points of the visible screen area, in design coordinates. Every
// function reads the area from the director first, so it always matches the
// current view.

#include "engine/base/Geometry.h"

namespace util {

class VisibleRect {
public:
    static void lazyInit();
    static engine::Rect getVisibleRect();

    static engine::Vec2 left();
    static engine::Vec2 right();
    static engine::Vec2 top();
    static engine::Vec2 bottom();
    static engine::Vec2 center();
    static engine::Vec2 leftTop();
    static engine::Vec2 rightTop();
    static engine::Vec2 leftBottom();
    static engine::Vec2 rightBottom();
};

} // namespace util
