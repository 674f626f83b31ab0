#include "engine/render/GlyphCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine {

namespace {
std::uint64_t& rasterised() {
    static std::uint64_t count = 0;
    return count;
}
} // namespace

// Never destroyed: the font cache, a static too, empties it when it closes
// its fonts at exit, which may come after any static here would be gone.
GlyphCache& GlyphCache::instance() {
    static auto* cache = new GlyphCache();
    return *cache;
}

std::uint64_t GlyphCache::rasterisedCount() { return rasterised(); }

SDL_Surface* GlyphCache::glyph(TTF_Font* font, char32_t codePoint, Color4B color) {
    const std::uint32_t packed = (std::uint32_t{color.r} << 24) | (std::uint32_t{color.g} << 16) |
                                 (std::uint32_t{color.b} << 8) | color.a;
    const Key key{font, codePoint, packed};
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    if (glyphs_.size() >= kMostGlyphs) removeAll();
    ++rasterised();
    SDL_Surface* drawn =
        TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(codePoint), SDL_Color{color.r, color.g, color.b, color.a});
    if (drawn == nullptr) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (rgba != nullptr) glyphs_.emplace(key, rgba);
    return rgba;
}

void GlyphCache::removeAll() {
    for (auto& [key, surface] : glyphs_) SDL_FreeSurface(surface);
    glyphs_.clear();
}

} // namespace engine
