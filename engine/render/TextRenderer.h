#pragma once
// Lays out and draws a text into a picture (the layout: TextLayout.h). A
// long text can be laid out once and drawn a band of rows at a time.

#include "engine/render/TextLayout.h"
#include "engine/render/TextStyle.h"

#include <memory>
#include <optional>
#include <string_view>

struct SDL_Surface;

namespace engine {

struct TextMetrics {
    int width = 0;
    int height = 0;
    int lineCount = 0;
};

class TextRenderer {
public:
    // The size the text takes; wrapWidth <= 0 means no wrapping.
    static TextMetrics measure(const TextStyle& style, std::string_view utf8, float wrapWidth = 0);
    // The text drawn into a new RGBA surface (at least 1 x 1); null when no
    // font opens at all (logged). Fills `metrics` when given.
    static SDL_Surface* render(const TextStyle& style, std::string_view utf8, float wrapWidth = 0,
                               TextMetrics* metrics = nullptr);
    // The text laid out; null when no font opens at all (logged).
    // A text of kKeptTextBytes or more (the credits' licences) is laid out
    // once: the last one is kept and given again for the same text, style
    // and width, so that a screen opened again, or prepared ahead, does not
    // lay out its thousands of lines anew.
    static constexpr std::size_t kKeptTextBytes = 16 * 1024;
    static std::shared_ptr<const TextLayout> layOut(const TextStyle& style, std::string_view utf8,
                                                    float wrapWidth = 0);
    // The narrowest gap between the ink of two neighbouring glyphs of a line
    // as drawn, in whole pixels: 0 when they touch, negative when they
    // overlap; none when no line has two visible glyphs.
    static std::optional<float> closestInkGap(const TextStyle& style, std::string_view utf8, float wrapWidth = 0);
    // Rows [firstRow, firstRow + rowCount) of the text's whole picture (the
    // one render() draws) in a new RGBA surface of the picture's width: the
    // very same pixels. Null when no font opens.
    static SDL_Surface* renderRows(const TextLayout& layout, int firstRow, int rowCount);
};

} // namespace engine
