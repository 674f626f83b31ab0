#pragma once
// The value words of layout files: numbers, pairs, colours, booleans.
// Each returns false on a malformed word and leaves `out` alone.

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <string_view>

namespace engine {

// Every number of a layout is finite and within ±1,000,000 (whole numbers
// too): "inf", "nan" or "1e30" are malformed words, not values to convert.
inline constexpr float kLayoutNumberLimit = 1000000.0f;
inline constexpr int kLayoutIntLimit = 1000000;

bool parseLayoutNumber(std::string_view text, float& out);
bool parseLayoutInt(std::string_view text, int& out);
// "x,y".
bool parseLayoutPair(std::string_view text, Vec2& out);
// "s" (both axes) or "sx,sy".
bool parseLayoutScale(std::string_view text, Vec2& out);
// "#rrggbb" (alpha 255) or "#rrggbbaa".
bool parseLayoutColor(std::string_view text, Color4B& out);
bool parseLayoutBool(std::string_view text, bool& out);

} // namespace engine
