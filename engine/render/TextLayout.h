#pragma once
// A text laid out for drawing: lines broken at '\n' and, given a width,
// wrapped at spaces or between CJK characters (a Japanese or Chinese
// paragraph never ends in a lone word); every glyph placed, from the
// first font of the chain that has it. Laying out needs no pixels, so a long
// text is measured at once and drawn later, a band of rows at a time.

#include "engine/render/FontCache.h"
#include "engine/render/TextStyle.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

struct PlacedGlyph {
    char32_t codePoint;
    std::size_t fontIndex;  // in the chain the text was laid out with
    float x;
};

struct TextLine {
    std::vector<PlacedGlyph> glyphs;
    float width = 0;
};

struct TextLayout {
    // The largest picture a text ever takes, outline included: a line wider
    // is cut at the glyph that would pass the width, lines below the height
    // are left out (one log line). Its strips are this wide at most; a
    // picture millions of pixels wide (a forged amount of 300,000 digits)
    // is never allocated.
    static constexpr int kMaxPictureWidth = 8192;
    static constexpr int kMaxPictureHeight = 1 << 18;

    TextStyle style;
    std::vector<TextLine> lines;
    int ascent = 0;      // the tallest of the chain's fonts
    int lineHeight = 0;  // likewise
    int width = 0;       // the widest line, whole pixels
    int height = 0;      // every line

    static TextLayout layOut(const FontChain& chain, const TextStyle& style, std::string_view utf8, float wrapWidth);

    // The text's picture: the lines with the outline on every side, at
    // least one pixel each way. A line's band starts at
    // outlineSize + row * lineHeight.
    int pictureWidth() const;
    int pictureHeight() const;
};

} // namespace engine
