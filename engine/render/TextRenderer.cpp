#include "engine/render/TextRenderer.h"

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/render/GlyphCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace engine {

namespace {

bool isCjk(char32_t c) { return c >= 0x2E80 && c < 0xFFF0; }

// As Japanese and Chinese are set: closing marks and small kana never begin
// a line, opening brackets never end one.
bool neverStartsLine(char32_t c) {
    return std::u32string_view(U"、。，．！？：；）」』】〕〉》”’…‥ー々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ").find(c) !=
           std::u32string_view::npos;
}
bool neverEndsLine(char32_t c) { return std::u32string_view(U"（「『【〔〈《“‘").find(c) != std::u32string_view::npos; }

bool mayBreakBetween(char32_t before, char32_t after) {
    return (isCjk(before) || isCjk(after)) && !neverStartsLine(after) && !neverEndsLine(before);
}

struct PlacedGlyph {
    char32_t codePoint;
    std::size_t fontIndex;
    float x;
};

struct Line {
    std::vector<PlacedGlyph> glyphs;
    float width = 0;
};

struct Layout {
    std::vector<Line> lines;
    int ascent = 0;
    int lineHeight = 0;
    int width = 0;
    int height = 0;
};

std::size_t fontIndexFor(const FontChain& chain, char32_t c) {
    const auto& fonts = chain.fonts();
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        if (TTF_GlyphIsProvided32(fonts[i], static_cast<Uint32>(c))) return i;
    }
    return 0;
}

float advanceOf(TTF_Font* font, char32_t c) {
    int advance = 0;
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(c), nullptr, nullptr, nullptr, nullptr, &advance) != 0) return 0;
    return static_cast<float>(advance);
}

// Splits one paragraph (no '\n') into lines no wider than wrapWidth.
std::vector<std::u32string> wrapParagraph(const FontChain& chain, const TextStyle& style, const std::u32string& text,
                                          float wrapWidth) {
    if (wrapWidth <= 0) return {text};
    std::vector<std::u32string> lines;
    std::size_t start = 0;
    const std::size_t n = text.size();
    while (start < n) {
        float x = 0;
        std::size_t breakAt = std::u32string::npos;
        std::size_t i = start;
        for (; i < n; ++i) {
            const float advance = advanceOf(chain.fontFor(text[i]), text[i]);
            if (i > start && text[i] != U' ' && x + advance > wrapWidth) break;
            x += advance + style.letterSpacing;
            if (text[i] == U' ') breakAt = i + 1;
            else if (i + 1 < n && mayBreakBetween(text[i], text[i + 1])) breakAt = i + 1;
        }
        if (i == n) {
            lines.push_back(text.substr(start));
            break;
        }
        const std::size_t end = (breakAt != std::u32string::npos && breakAt > start) ? breakAt : i;
        std::u32string line = text.substr(start, end - start);
        while (!line.empty() && line.back() == U' ') line.pop_back();
        lines.push_back(std::move(line));
        start = end;
        while (start < n && text[start] == U' ') ++start;
    }
    if (lines.empty()) lines.emplace_back();
    return lines;
}

Layout layOut(const FontChain& chain, const TextStyle& style, std::string_view utf8, float wrapWidth) {
    Layout layout;
    for (TTF_Font* font : chain.fonts()) {
        layout.ascent = std::max(layout.ascent, TTF_FontAscent(font));
        layout.lineHeight = std::max(layout.lineHeight, TTF_FontLineSkip(font));
    }
    std::u32string text = decodeUtf8(utf8);
    std::replace(text.begin(), text.end(), U'\t', U' ');
    std::erase(text, U'\r');
    std::size_t paragraphStart = 0;
    while (paragraphStart <= text.size()) {
        std::size_t paragraphEnd = text.find(U'\n', paragraphStart);
        if (paragraphEnd == std::u32string::npos) paragraphEnd = text.size();
        const std::u32string paragraph = text.substr(paragraphStart, paragraphEnd - paragraphStart);
        for (const auto& lineText : wrapParagraph(chain, style, paragraph, wrapWidth)) {
            Line line;
            float x = 0;
            for (char32_t c : lineText) {
                const std::size_t fontIndex = fontIndexFor(chain, c);
                line.glyphs.push_back({c, fontIndex, x});
                x += advanceOf(chain.fonts()[fontIndex], c) + style.letterSpacing;
            }
            line.width = std::max(0.0f, x - (lineText.empty() ? 0 : style.letterSpacing));
            layout.width = std::max(layout.width, static_cast<int>(std::ceil(line.width)));
            layout.lines.push_back(std::move(line));
        }
        paragraphStart = paragraphEnd + 1;
    }
    layout.height = layout.lineHeight * static_cast<int>(layout.lines.size());
    return layout;
}

// Straight-alpha "over": the source glyph (RGBA) laid onto the text picture.
void blendOver(const SDL_Surface* glyph, SDL_Surface* dst, int dx, int dy) {
    for (int y = 0; y < glyph->h; ++y) {
        const int ty = dy + y;
        if (ty < 0 || ty >= dst->h) continue;
        const auto* s = static_cast<const Uint8*>(glyph->pixels) + y * glyph->pitch;
        auto* d = static_cast<Uint8*>(dst->pixels) + ty * dst->pitch;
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

void drawGlyphs(const Layout& layout, const FontChain& chain, const TextStyle& style, Color4B color, int shift,
                SDL_Surface* target) {
    for (std::size_t row = 0; row < layout.lines.size(); ++row) {
        const Line& line = layout.lines[row];
        float lineX = 0;
        if (style.align == TextAlign::Center) lineX = (static_cast<float>(layout.width) - line.width) / 2;
        if (style.align == TextAlign::Right) lineX = static_cast<float>(layout.width) - line.width;
        const int baseline = static_cast<int>(row) * layout.lineHeight + layout.ascent;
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

} // namespace

TextMetrics TextRenderer::measure(const TextStyle& style, std::string_view utf8, float wrapWidth) {
    const FontChain chain = FontCache::instance().chain(style.fontName, style.fontSize);
    if (chain.empty()) return {};
    const Layout layout = layOut(chain, style, utf8, wrapWidth);
    const int pad = 2 * style.outlineSize;
    return {layout.width + pad, layout.height + pad, static_cast<int>(layout.lines.size())};
}

SDL_Surface* TextRenderer::render(const TextStyle& style, std::string_view utf8, float wrapWidth,
                                  TextMetrics* metrics) {
    const FontChain chain = FontCache::instance().chain(style.fontName, style.fontSize);
    if (chain.empty()) {
        logError("text \"" + std::string(utf8.substr(0, 40)) + "\": no font opens");
        return nullptr;
    }
    const Layout layout = layOut(chain, style, utf8, wrapWidth);
    const int pad = style.outlineSize;
    if (metrics != nullptr) {
        *metrics = {layout.width + 2 * pad, layout.height + 2 * pad, static_cast<int>(layout.lines.size())};
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, layout.width + 2 * pad),
                                                          std::max(1, layout.height + 2 * pad), 32,
                                                          SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return nullptr;
    SDL_FillRect(surface, nullptr, 0);
    if (pad > 0) {
        const FontChain outline = FontCache::instance().chain(style.fontName, style.fontSize, pad);
        if (outline.fonts().size() == chain.fonts().size()) {
            drawGlyphs(layout, outline, style, style.outlineColor, 0, surface);
        }
    }
    drawGlyphs(layout, chain, style, style.color, pad, surface);
    return surface;
}

} // namespace engine
