/*
 * Turns a rectangle into its corner points, going round the edge: origin (10, 20) with size 30 by
 * 40 gives (10, 20), (40, 20), (40, 60), (10, 60).
 */
#include "util/DebugDrawing.h"

namespace util {

std::array<engine::Vec2, 4> makeVertexes(const engine::Rect& rect) {
    const float minX = rect.origin.x, minY = rect.origin.y;
    const float maxX = minX + rect.size.width, maxY = minY + rect.size.height;
    return {engine::Vec2{minX, minY}, engine::Vec2{maxX, minY}, engine::Vec2{maxX, maxY}, engine::Vec2{minX, maxY}};
}

} // namespace util
