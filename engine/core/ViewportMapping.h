#pragma once
// Where the design area lies in a window of pixels, and the one conversion
// between the two: the design resolution shown whole ("show all"), scaled
// evenly as large as it fits and centred, with bars on two sides. The
// director converts touches with it and the renderer draws with it, so a tap
// lands on what was drawn under the finger, whatever the window's shape.

#include "engine/base/Geometry.h"

#include <algorithm>

namespace engine {

struct ViewportMapping {
    Size design;     // design units
    Size window;     // pixels
    float scale = 1; // pixels per design unit
    Vec2 offset;     // the design origin in the window, pixels from the bottom left

    // The mapping that shows `design` whole in `window`; a design without an
    // area maps one to one.
    static ViewportMapping showAll(Size design, Size window) {
        ViewportMapping m;
        m.design = design;
        m.window = window;
        if (!(design.width > 0 && design.height > 0)) return m;
        m.scale = std::min(window.width / design.width, window.height / design.height);
        m.offset = {(window.width - design.width * m.scale) / 2, (window.height - design.height * m.scale) / 2};
        return m;
    }

    // The design area in the window (pixels, origin bottom left).
    Rect viewportRect() const { return {offset.x, offset.y, design.width * scale, design.height * scale}; }

    // A window point (pixels, y down from the top) in design units (y up).
    Vec2 windowToDesign(Vec2 windowPoint) const {
        const float fromBottom = window.height - windowPoint.y;
        return {(windowPoint.x - offset.x) / scale, (fromBottom - offset.y) / scale};
    }

    // A design point (y up) in window pixels (y down from the top).
    Vec2 designToWindow(Vec2 designPoint) const {
        return {offset.x + designPoint.x * scale, window.height - (offset.y + designPoint.y * scale)};
    }

    bool operator==(const ViewportMapping&) const = default;
};

} // namespace engine
