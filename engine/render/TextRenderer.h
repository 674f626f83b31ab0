#pragma once
// Lays out and draws a text into a picture: lines broken at '\n' and, given
// a width, wrapped at spaces or between CJK characters; every glyph from the
// first font of the chain that has it.

#include "engine/render/FontCache.h"
#include "engine/render/TextStyle.h"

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
};

} // namespace engine
