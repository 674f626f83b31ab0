/*
 * Breaks UTF-8 text into lines and gives each character a font and an x position, from font
 * metrics alone. The text is decoded and split at line feeds; each paragraph is wrapped into
 * strings, which a second pass turns into placed glyphs. Both passes take their widths from one
 * shared table and add letter spacing alike, so a line is placed with the same advances it was
 * broken with. Size limits apply only in the second pass, after wrapping.
 */
#include "engine/render/TextLayout.h"

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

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

// One CJK neighbour is enough: a break may fall between "あ" and "A", but between "A" and "B" only
// a space allows one.
bool mayBreakBetween(char32_t before, char32_t after) {
    return (isCjk(before) || isCjk(after)) && !neverStartsLine(after) && !neverEndsLine(before);
}

bool isPunctuation(char32_t c) {
    return neverStartsLine(c) || neverEndsLine(c) || std::u32string_view(U"・ー，,.!?").find(c) != std::u32string_view::npos;
}

// Small kana count as punctuation here, so "しょ。" holds one visible character, not three.
std::size_t visibleCharacters(const std::u32string& line) {
    return static_cast<std::size_t>(std::count_if(line.begin(), line.end(), [](char32_t c) { return !isPunctuation(c); }));
}

// A Japanese or Chinese paragraph does not end in a lone word ("よ。")
// under a full line: the line before hands the last one characters from its
// end, at the nearest place a line may break, until it holds three.
constexpr std::size_t kFewestOnLastLine = 3;

// With "あいうえおか" above "よ。", taking one character gives "かよ。" (two visible), so it takes two:
// "あいうえ" above "おかよ。".
void balanceLastLine(std::vector<std::u32string>& lines) {
    if (lines.size() < 2) return;
    std::u32string& before = lines[lines.size() - 2];
    std::u32string& last = lines.back();
    // The moved text is joined on without a space, so two Latin words parted at a trimmed space
    // must not get past this test.
    if (before.empty() || last.empty() || !mayBreakBetween(before.back(), last.front())) return;
    if (visibleCharacters(last) >= kFewestOnLastLine) return;
    // Stopping at half keeps the line before from being emptied and keeps cut - 1 a valid index.
    // If no cut suits, both lines stay as they were.
    for (std::size_t take = 1; take <= before.size() / 2; ++take) {
        const std::size_t cut = before.size() - take;
        if (!mayBreakBetween(before[cut - 1], before[cut])) continue;
        std::u32string moved = before.substr(cut) + last;
        if (visibleCharacters(moved) < kFewestOnLastLine) continue;
        last = std::move(moved);
        before.erase(cut);
        return;
    }
}

std::size_t fontIndexFor(const FontChain& chain, char32_t c) {
    const auto& fonts = chain.fonts();
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        if (TTF_GlyphIsProvided32(fonts[i], static_cast<Uint32>(c))) return i;
    }
    // A character no font provides falls to the first font. An empty chain also gives 0, so
    // callers check for that before indexing.
    return 0;
}

float advanceOf(TTF_Font* font, char32_t c) {
    int advance = 0;
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(c), nullptr, nullptr, nullptr, nullptr, &advance) != 0) return 0;
    return static_cast<float>(advance);
}

// The font and advance of each character, looked up once a layout: a long
// text (the credits) holds a few hundred characters many thousand times.
class Advances {
public:
    struct Glyph {
        std::size_t font = 0;
        float advance = 0;
    };
    explicit Advances(const FontChain& chain) : chain_(chain) {}
    // The entry is added zeroed and filled only on first sight; with an empty chain it stays at
    // font 0, advance 0.
    const Glyph& of(char32_t c) {
        auto [it, added] = known_.try_emplace(c);
        if (added && !chain_.fonts().empty()) {
            it->second.font = fontIndexFor(chain_, c);
            it->second.advance = advanceOf(chain_.fonts()[it->second.font], c);
        }
        return it->second;
    }

private:
    const FontChain& chain_;
    std::unordered_map<char32_t, Glyph> known_;
};

// Splits one paragraph (no '\n') into lines no wider than wrapWidth.
std::vector<std::u32string> wrapParagraph(Advances& advances, const TextStyle& style, const std::u32string& text,
                                          float wrapWidth) {
    // A width of zero or less means no wrapping.
    if (wrapWidth <= 0) return {text};
    std::vector<std::u32string> lines;
    std::size_t start = 0;
    const std::size_t n = text.size();
    while (start < n) {
        float x = 0;
        std::size_t breakAt = std::u32string::npos;
        std::size_t i = start;
        for (; i < n; ++i) {
            const float advance = advances.of(text[i]).advance;
            // The first character is always accepted, even if wider than the line, or the outer
            // loop would never advance. Spaces may hang past the edge, since they are trimmed at a
            // break.
            if (i > start && text[i] != U' ' && x + advance > wrapWidth) break;
            x += advance + style.letterSpacing;
            // With 10-pixel advances, no spacing and a width of 45, "ab cd" overflows at "d"; the
            // break remembered after the space gives "ab" and "cd".
            if (text[i] == U' ') breakAt = i + 1;
            else if (i + 1 < n && mayBreakBetween(text[i], text[i + 1])) breakAt = i + 1;
        }
        if (i == n) {
            lines.push_back(text.substr(start));
            break;
        }
        // A word with no break place inside the width is cut where it overflows.
        const std::size_t end = (breakAt != std::u32string::npos && breakAt > start) ? breakAt : i;
        std::u32string line = text.substr(start, end - start);
        while (!line.empty() && line.back() == U' ') line.pop_back();
        lines.push_back(std::move(line));
        start = end;
        while (start < n && text[start] == U' ') ++start;
    }
    // An empty paragraph still yields one line, so blank lines keep their height.
    if (lines.empty()) lines.emplace_back();
    balanceLastLine(lines);
    return lines;
}

} // namespace

TextLayout TextLayout::layOut(const FontChain& chain, const TextStyle& style, std::string_view utf8,
                              float wrapWidth) {
    TextLayout layout;
    layout.style = style;
    // Taken over the whole chain, not just the fonts used, so line spacing does not depend on the
    // characters.
    for (TTF_Font* font : chain.fonts()) {
        layout.ascent = std::max(layout.ascent, TTF_FontAscent(font));
        layout.lineHeight = std::max(layout.lineHeight, TTF_FontLineSkip(font));
    }
    std::u32string text = decodeUtf8(utf8);
    std::replace(text.begin(), text.end(), U'\t', U' ');
    std::erase(text, U'\r');
    const float maxWidth = static_cast<float>(kMaxPictureWidth - 2 * style.outlineSize);
    const int linesThatFit = (kMaxPictureHeight - 2 * style.outlineSize) / std::max(1, layout.lineHeight);
    const std::size_t maxLines = static_cast<std::size_t>(std::max(1, linesThatFit));
    bool cutWide = false, cutTall = false;
    Advances advances(chain);
    std::size_t paragraphStart = 0;
    // The <= lets a final line feed open one more, empty line: "a\n" gives two lines, and empty
    // text gives one.
    while (paragraphStart <= text.size() && !cutTall) {
        std::size_t paragraphEnd = text.find(U'\n', paragraphStart);
        if (paragraphEnd == std::u32string::npos) paragraphEnd = text.size();
        const std::u32string paragraph = text.substr(paragraphStart, paragraphEnd - paragraphStart);
        for (const auto& lineText : wrapParagraph(advances, style, paragraph, wrapWidth)) {
            if (layout.lines.size() == maxLines) {
                cutTall = true;
                break;
            }
            TextLine line;
            float x = 0;
            for (char32_t c : lineText) {
                const auto [fontIndex, advance] = advances.of(c);
                if (x + advance > maxWidth) {
                    cutWide = true;
                    break;
                }
                line.glyphs.push_back({c, fontIndex, x});
                x += advance + style.letterSpacing;
            }
            // Spacing follows every glyph, so the last one's is taken off: three 10-pixel glyphs
            // spaced by 2 end at x = 36 and measure 34.
            line.width = std::max(0.0f, x - (line.glyphs.empty() ? 0 : style.letterSpacing));
            layout.width = std::max(layout.width, static_cast<int>(std::ceil(line.width)));
            layout.lines.push_back(std::move(line));
        }
        paragraphStart = paragraphEnd + 1;
    }
    layout.height = layout.lineHeight * static_cast<int>(layout.lines.size());
    if (cutWide || cutTall) {
        logWarning("text \"" + std::string(utf8.substr(0, 40)) + "\"... is larger than the " +
                   std::to_string(kMaxPictureWidth) + " x " + std::to_string(kMaxPictureHeight) +
                   " pixels a text may take; drawn cut to them");
    }
    return layout;
}

int TextLayout::pictureWidth() const { return std::max(1, width + 2 * style.outlineSize); }

int TextLayout::pictureHeight() const { return std::max(1, height + 2 * style.outlineSize); }

} // namespace engine
