#include "engine/render/TextRenderer.h"

#include "engine/base/Log.h"
#include "engine/render/GlyphCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <string_view>
#include <vector>

namespace engine {

namespace {

// Straight-alpha "over": the source glyph (RGBA) laid onto the text picture.
void blendOver(const SDL_Surface* glyph, SDL_Surface* dst, int dx, int dy) {
    for (int y = 0; y < glyph->h; ++y) {
        const int ty = dy + y;
        if (ty < 0 || ty >= dst->h) continue;
        const auto* s = static_cast<const Uint8*>(glyph->pixels) + std::ptrdiff_t{y} * glyph->pitch;
        auto* d = static_cast<Uint8*>(dst->pixels) + std::ptrdiff_t{ty} * dst->pitch;
        for (int x = 0; x < glyph->w; ++x) {
            const int tx = dx + x;
            const Uint8* sp = s + x * 4;
            if (tx < 0 || tx >= dst->w || sp[3] == 0) continue;
            Uint8* dp = d + tx * 4;
            // The two common cases in whole numbers, with the results of the
            // general formula: an opaque glyph pixel or an empty picture
            // pixel takes the glyph's; an opaque picture pixel stays opaque
            // (a quotient of 255 never lies halfway, so the rounding agrees).
            if (sp[3] == 255 || dp[3] == 0) {
                std::copy(sp, sp + 4, dp);
                continue;
            }
            if (dp[3] == 255) {
                const int a = sp[3];
                for (int k = 0; k < 3; ++k) dp[k] = static_cast<Uint8>((sp[k] * a + dp[k] * (255 - a) + 127) / 255);
                continue;
            }
            const float sa = sp[3] / 255.0f;
            const float da = dp[3] / 255.0f;
            const float outA = sa + da * (1 - sa);
            for (int k = 0; k < 3; ++k) {
                dp[k] = static_cast<Uint8>(std::lround((sp[k] * sa + dp[k] * da * (1 - sa)) / outA));
            }
            dp[3] = static_cast<Uint8>(std::lround(outA * 255));
        }
    }
}

// Draws the glyphs that reach picture rows [firstRow, firstRow + target->h)
// of the whole text's picture into `target`, whose row 0 is firstRow. Every
// pixel gets the same glyphs in the same order as in the whole picture, so a
// band drawn alone equals those rows of the whole.
void drawGlyphs(const TextLayout& layout, const FontChain& chain, Color4B color, int shift, int firstRow,
                SDL_Surface* target) {
    if (layout.lines.empty() || layout.lineHeight <= 0) return;
    // A glyph's picture lies in its line's band, give or take its font's
    // height and the outline: the lines that far around the rows are enough.
    int reach = layout.lineHeight + 2 * layout.style.outlineSize;
    for (TTF_Font* font : chain.fonts()) reach = std::max(reach, layout.lineHeight + TTF_FontHeight(font) + shift);
    const int lastLine = static_cast<int>(layout.lines.size()) - 1;
    const int from = std::clamp((firstRow - reach) / layout.lineHeight, 0, lastLine);
    const int to = std::clamp((firstRow + target->h + reach) / layout.lineHeight, 0, lastLine);
    for (int row = from; row <= to; ++row) {
        const TextLine& line = layout.lines[static_cast<std::size_t>(row)];
        float lineX = 0;
        if (layout.style.align == TextAlign::Center) lineX = (static_cast<float>(layout.width) - line.width) / 2;
        if (layout.style.align == TextAlign::Right) lineX = static_cast<float>(layout.width) - line.width;
        const int baseline = row * layout.lineHeight + layout.ascent - firstRow;
        for (const PlacedGlyph& g : line.glyphs) {
            if (g.codePoint == U' ' || g.fontIndex >= chain.fonts().size()) continue;
            TTF_Font* font = chain.fonts()[g.fontIndex];
            const SDL_Surface* glyph = GlyphCache::instance().glyph(font, g.codePoint, color);
            if (glyph == nullptr) continue;
            const int x = static_cast<int>(std::lround(lineX + g.x)) + shift;
            blendOver(glyph, target, x, baseline - TTF_FontAscent(font) + shift);
        }
    }
}

// The first and one past the last column of a glyph's picture where its
// ink shows (alpha of a quarter or more); none for a blank glyph.
std::optional<std::pair<int, int>> inkColumns(const SDL_Surface* glyph) {
    constexpr Uint8 kVisible = 64;
    int first = glyph->w, last = -1;
    for (int y = 0; y < glyph->h; ++y) {
        const auto* row = static_cast<const Uint8*>(glyph->pixels) + y * glyph->pitch;
        for (int x = 0; x < glyph->w; ++x) {
            if (row[x * 4 + 3] < kVisible) continue;
            first = std::min(first, x);
            last = std::max(last, x);
        }
    }
    if (last < 0) return std::nullopt;
    return std::pair{first, last + 1};
}

// The text's size with its outline on every side (an empty text: no width,
// a line's height), and its lines.
TextMetrics metricsOf(const TextLayout& layout) {
    const int pad = 2 * layout.style.outlineSize;
    return {layout.width + pad, layout.height + pad, static_cast<int>(layout.lines.size())};
}

} // namespace

TextMetrics TextRenderer::measure(const TextStyle& style, std::string_view utf8, float wrapWidth) {
    const FontChain chain = FontCache::instance().chain(style.fontName, style.fontSize);
    if (chain.empty()) return {};
    return metricsOf(TextLayout::layOut(chain, style, utf8, wrapWidth));
}

namespace {
// The last long text laid out, with what decided its layout.
struct KeptLayout {
    std::string text;
    TextStyle style;
    float wrapWidth = 0;
    unsigned long fonts = 0;  // FontCache::generation()
    std::shared_ptr<const TextLayout> layout;
};
KeptLayout& keptLayout() {
    static KeptLayout kept;
    return kept;
}
} // namespace

std::shared_ptr<const TextLayout> TextRenderer::layOut(const TextStyle& style, std::string_view utf8,
                                                       float wrapWidth) {
    const FontChain chain = FontCache::instance().chain(style.fontName, style.fontSize);
    if (chain.empty()) {
        logError("text \"" + std::string(utf8.substr(0, 40)) + "\": no font opens");
        return nullptr;
    }
    KeptLayout& kept = keptLayout();
    const bool long_ = utf8.size() >= kKeptTextBytes;
    const unsigned long fonts = FontCache::instance().generation();
    if (long_ && kept.layout && kept.fonts == fonts && kept.wrapWidth == wrapWidth && kept.style == style &&
        kept.text == utf8) {
        return kept.layout;
    }
    auto layout = std::make_shared<const TextLayout>(TextLayout::layOut(chain, style, utf8, wrapWidth));
    if (long_) kept = KeptLayout{std::string(utf8), style, wrapWidth, fonts, layout};
    return layout;
}

std::optional<float> TextRenderer::closestInkGap(const TextStyle& style, std::string_view utf8, float wrapWidth) {
    const FontChain chain = FontCache::instance().chain(style.fontName, style.fontSize);
    if (chain.empty()) return std::nullopt;
    const TextLayout layout = TextLayout::layOut(chain, style, utf8, wrapWidth);
    std::optional<float> closest;
    for (const TextLine& line : layout.lines) {
        std::optional<int> inkEnd;  // one past the last inked column so far
        for (const PlacedGlyph& g : line.glyphs) {
            const SDL_Surface* glyph =
                GlyphCache::instance().glyph(chain.fonts()[g.fontIndex], g.codePoint, {255, 255, 255, 255});
            const std::optional<std::pair<int, int>> ink = glyph ? inkColumns(glyph) : std::nullopt;
            if (!ink) continue;  // a space keeps no neighbour apart
            const int x = static_cast<int>(std::lround(g.x));
            if (inkEnd) {
                const float gap = static_cast<float>(x + ink->first - *inkEnd);
                closest = closest ? std::min(*closest, gap) : gap;
            }
            inkEnd = x + ink->second;
        }
    }
    return closest;
}

SDL_Surface* TextRenderer::render(const TextStyle& style, std::string_view utf8, float wrapWidth,
                                  TextMetrics* metrics) {
    const std::shared_ptr<const TextLayout> layout = layOut(style, utf8, wrapWidth);
    if (!layout) return nullptr;
    if (metrics != nullptr) *metrics = metricsOf(*layout);
    return renderRows(*layout, 0, layout->pictureHeight());
}

SDL_Surface* TextRenderer::renderRows(const TextLayout& layout, int firstRow, int rowCount) {
    const TextStyle& style = layout.style;
    const FontChain chain = FontCache::instance().chain(style.fontName, style.fontSize);
    if (chain.empty()) return nullptr;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, layout.pictureWidth(), std::max(1, rowCount), 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return nullptr;
    SDL_FillRect(surface, nullptr, 0);
    const int pad = style.outlineSize;
    if (pad > 0) {
        const FontChain outline = FontCache::instance().chain(style.fontName, style.fontSize, pad);
        if (outline.fonts().size() == chain.fonts().size()) {
            drawGlyphs(layout, outline, style.outlineColor, 0, firstRow, surface);
        }
    }
    drawGlyphs(layout, chain, style.color, pad, firstRow, surface);
    return surface;
}

} // namespace engine
