#pragma once
// Glyphs rasterised once per font (file, size and outline), colour and code
// point. A counter that changes every second draws its digits from here
// instead of rasterising its whole text again.

#include "engine/base/Color.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class GlyphCache {
public:
    // Beyond this many glyphs the cache starts again (a text of many rare
    // characters must not grow it without bound).
    static constexpr std::size_t kMostGlyphs = 4096;

    static GlyphCache& instance();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // The glyph in that colour as a 32-bit RGBA surface the cache keeps;
    // null when the font cannot draw it.
    SDL_Surface* glyph(TTF_Font* font, char32_t codePoint, Color4B color);
    // Drops every glyph; the fonts are about to close (FontCache::removeAll).
    void removeAll();

    std::size_t size() const { return glyphs_.size(); }
    // Glyphs rasterised since the start: what the cache could not spare.
    static std::uint64_t rasterisedCount();

private:
    GlyphCache() = default;
    using Key = std::tuple<TTF_Font*, char32_t, std::uint32_t>;
    std::map<Key, SDL_Surface*> glyphs_;
};

} // namespace engine
