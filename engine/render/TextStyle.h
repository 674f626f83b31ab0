#pragma once
// How a text is drawn: font, size, colours, outline and letter spacing.

#include <cstdint>
#include <string>

namespace engine {

enum class TextAlign { Left, Center, Right };

struct Rgba {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Rgba&) const = default;
};

struct TextStyle {
    std::string fontName;  // content name; empty = fallback fonts only
    int fontSize = 24;
    Rgba color;
    int outlineSize = 0;   // pixels; 0 = none
    Rgba outlineColor{0, 0, 0, 255};
    float letterSpacing = 0;  // extra advance after each glyph, may be negative
    TextAlign align = TextAlign::Left;
    bool operator==(const TextStyle&) const = default;
};

} // namespace engine
