#pragma once
// How a text is drawn: font, size, colours, outline and letter spacing.

#include "engine/base/Color.h"

#include <string>

namespace engine {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    std::string fontName;  // content name; empty = fallback fonts only
    int fontSize = 24;
    Color4B color;
    int outlineSize = 0;   // pixels; 0 = none
    Color4B outlineColor{0, 0, 0, 255};
    float letterSpacing = 0;  // extra advance after each glyph, may be negative
    TextAlign align = TextAlign::Left;
    bool operator==(const TextStyle&) const = default;
};

} // namespace engine
