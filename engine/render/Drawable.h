#pragma once
// What a node that shows something implements. The scene renderer walks the
// tree in drawing order and hands each drawable its world transform and its
// displayed colour and opacity.

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <cstdint>

namespace engine {

class Renderer;

struct DrawState {
    AffineTransform world;  // node space to design space
    Color3B color;          // displayed colour (tint)
    std::uint8_t opacity = 255;  // displayed opacity
};

class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void draw(Renderer& renderer, const DrawState& state) = 0;
    // Nodes such as scrolling lists show their children only inside their
    // own rectangle (node space).
    virtual bool clipsChildren() const { return false; }
    virtual Rect clipRect() const { return {}; }
};

} // namespace engine
