#pragma once
// Drawing aids for development; no shipped screen uses them.

#include "engine/base/Geometry.h"

#include <array>

namespace util {

// The corners (minX, minY), (maxX, minY), (maxX, maxY), (minX, maxY).
std::array<engine::Vec2, 4> makeVertexes(const engine::Rect& rect);

} // namespace util
