#include "engine/base/Utf8.h"
#include "engine/render/FontCache.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/TextRenderer.h"

#include "RenderTestSupport.h"
#include "support/LogCapture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace {

using engine::FontCache;
using engine::TextRenderer;
using engine::TextStyle;

TextStyle mplusStyle(int size = 24) {
    TextStyle style;
    style.fontName = rendertest::kMplusFont;
    style.fontSize = size;
    return style;
}

// Counts pixels that are more than half opaque, which leaves out the faint edges of glyphs. The
// surface must have four bytes per pixel in RGBA order, as pixelAt reads it.
int opaquePixels(SDL_Surface* s) {
    int count = 0;
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) count += rendertest::pixelAt(s, x, y).a > 128 ? 1 : 0;
    }
    return count;
}

// Checks coverage twice: the chain must claim a font for each code point, and rendering must leave
// visible pixels, as a blank surface would otherwise go unnoticed.
TEST(TextRendererTest, JapaneseAndChineseHaveEveryGlyphInTheFontChain) {
    ASSERT_TRUE(std::filesystem::exists(rendertest::kMplusFont));
    ASSERT_FALSE(FontCache::defaultFallbackFonts().empty()) << "the Debian CJK font is missing";
    const engine::FontChain chain = FontCache::instance().chain(rendertest::kMplusFont, 24);
    // The game's font and one fallback; the order of the two matters, since the first that has a
    // glyph supplies it.
    ASSERT_EQ(chain.fonts().size(), 2u);
    const char* const texts[] = {
        "けだまを集めよう！ねこ、毛玉、模様替え",  // Japanese
        "收集毛球吧！这只猫咪睡着了，请换个房间",  // Simplified Chinese
    };
    for (const char* text : texts) {
        for (char32_t c : engine::decodeUtf8(text)) {
            EXPECT_TRUE(chain.provides(c)) << "no font has U+" << std::hex << static_cast<unsigned>(c);
        }
        SDL_Surface* s = TextRenderer::render(mplusStyle(), text);
        ASSERT_NE(s, nullptr);
        EXPECT_GT(opaquePixels(s), 200) << text;
        SDL_FreeSurface(s);
    }
}

TEST(TextRendererTest, GlyphsTheGameFontLacksComeFromTheFallback) {
    const engine::FontChain chain = FontCache::instance().chain(rendertest::kMplusFont, 24);
    ASSERT_EQ(chain.fonts().size(), 2u);
    // U+8FD9 (Simplified "this") is not in the Japanese M+ set.
    EXPECT_EQ(chain.fontFor(U'\u8FD9'), chain.fonts()[1]);
    // A letter the game's own font has must come from it, so the fallback fills gaps and does not
    // take over.
    EXPECT_EQ(chain.fontFor(U'A'), chain.fonts()[0]);
}

TEST(TextRendererTest, WrapsAtTheWidthAndReportsTheSizeTaken) {
    const TextStyle style = mplusStyle();
    const auto oneLine = TextRenderer::measure(style, "one two three four five six");
    EXPECT_EQ(oneLine.lineCount, 1);
    const auto wrapped = TextRenderer::measure(style, "one two three four five six", 120);
    EXPECT_GT(wrapped.lineCount, 1);
    EXPECT_LE(wrapped.width, 120);
    // Height is a whole multiple of one line's height, with nothing added between lines.
    EXPECT_EQ(wrapped.height, oneLine.height * wrapped.lineCount);
    // Wrapping again at the reported width gives the same lines.
    const auto again = TextRenderer::measure(style, "one two three four five six", static_cast<float>(wrapped.width));
    // Holds only if a line exactly as wide as the limit still fits. Otherwise a box sized to its
    // own measured text would break that text again.
    EXPECT_EQ(again.lineCount, wrapped.lineCount);
    // CJK text breaks between characters.
    EXPECT_GT(TextRenderer::measure(style, "ねこがけだまをあつめています", 100).lineCount, 1);
    // Explicit line breaks and blank lines are kept.
    EXPECT_EQ(TextRenderer::measure(style, "a\n\nb").lineCount, 3);
}

// Three full-width glyphs a line: a closing mark that would begin the
// second line takes the glyph before it along, and an opening bracket that
// would end the first line moves down with what it opens.
TEST(TextRendererTest, CjkLinesNeverBeginWithAClosingMarkNorEndWithAnOpeningOne) {
    const TextStyle style = mplusStyle();
    const int glyph = TextRenderer::measure(style, "あ").width;
    // The expected widths below are multiples of one glyph, which is valid only if three glyphs
    // measure exactly three times one.
    ASSERT_EQ(TextRenderer::measure(style, "あああ").width, 3 * glyph) << "full-width glyphs of one advance";
    const float threeGlyphs = static_cast<float>(3 * glyph);
    // In the first text three glyphs fit and the full stop would begin line two, so it takes a
    // glyph along: two and two. In the third the bracket would end line one and moves down, again
    // leaving two and two. Hence a width of 2 glyphs, not 3.
    for (const char* text : {"あああ。", "猫猫猫，", "ああ「あ", "ねねねっ"}) {
        const auto lines = TextRenderer::measure(style, text, threeGlyphs);
        EXPECT_EQ(lines.lineCount, 2) << text;
        EXPECT_EQ(lines.width, 2 * glyph) << text;
    }
    // The counterpart: an ordinary fourth glyph moves down alone and the first line keeps all
    // three.
    EXPECT_EQ(TextRenderer::measure(style, "あああい", threeGlyphs).width, 3 * glyph);
}

TEST(TextRendererTest, LetterSpacingWidensAndNarrowsTheText) {
    TextStyle style = mplusStyle();
    const int plain = TextRenderer::measure(style, "1,234,567").width;
    style.letterSpacing = 4;
    // Nine characters have eight gaps between them, so a spacing of 4 adds 32; nothing is added
    // after the last character.
    EXPECT_EQ(TextRenderer::measure(style, "1,234,567").width, plain + 8 * 4);
    style.letterSpacing = -8;
    EXPECT_LT(TextRenderer::measure(style, "1,234,567").width, plain);
}

TEST(TextRendererTest, OutlineDrawsItsColourAroundTheText) {
    TextStyle style = mplusStyle(32);
    style.color = {255, 255, 255, 255};
    style.outlineSize = 3;
    style.outlineColor = {255, 0, 0, 255};
    SDL_Surface* s = TextRenderer::render(style, "I");
    ASSERT_NE(s, nullptr);
    const auto plain = TextRenderer::measure(mplusStyle(32), "I");
    // The outline of 3 pixels is added on the left and on the right, so the surface is 6 wider
    // than the plain text.
    EXPECT_EQ(s->w, plain.width + 6);
    bool sawOutline = false;
    bool sawFill = false;
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            const auto p = rendertest::pixelAt(s, x, y);
            // Blended edge pixels are skipped, so only solid colour counts. Red is high in both
            // outline and fill; it is green that tells them apart.
            if (p.a < 250) continue;
            sawOutline |= p.r > 200 && p.g < 40;
            sawFill |= p.r > 240 && p.g > 240 && p.b > 240;
        }
    }
    EXPECT_TRUE(sawOutline);
    EXPECT_TRUE(sawFill);
    SDL_FreeSurface(s);
}

// A text of a forged save (300,000 digits on the hairball counter) or a
// file of endless lines: its picture stays within the stated bound, cut,
// with one warning, and the lines before a too wide one are all there.
TEST(TextRendererTest, NoTextPictureIsLargerThanTheBound) {
    const struct {
        const char* what;
        std::string text;
        int lines;
    } cases[] = {
        {"300,000 digits on one line", "12\n" + std::string(300000, '9') + "\n34", 3},
        {"300,000 lines", std::string(300000, '\n'), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::LogCapture log;
        const auto layout = TextRenderer::layOut(mplusStyle(), c.text);
        ASSERT_TRUE(layout);
        EXPECT_LE(layout->pictureWidth(), engine::TextLayout::kMaxPictureWidth);
        EXPECT_LE(layout->pictureHeight(), engine::TextLayout::kMaxPictureHeight);
        if (c.lines > 0) {
            EXPECT_EQ(layout->lines.size(), static_cast<std::size_t>(c.lines));
        }
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_TRUE(log.contains("drawn cut to them"));
    }
    testsupport::LogCapture log;
    SDL_Surface* s = TextRenderer::render(mplusStyle(), std::string(300000, '9'));
    ASSERT_NE(s, nullptr);
    EXPECT_LE(s->w, engine::TextLayout::kMaxPictureWidth);
    EXPECT_GT(opaquePixels(s), 1000);
    SDL_FreeSurface(s);
}

TEST(TextRendererTest, MalformedUtf8BecomesReplacementCharacters) {
    // E3 opens a three-byte sequence but only one more byte follows. Each of the two stray bytes
    // becomes its own U+FFFD, and the letter before them is kept.
    EXPECT_EQ(engine::decodeUtf8("a\xE3\x81"), std::u32string(U"a\uFFFD\uFFFD"));
    // A complete sequence for contrast: E7 8C AB carries the bits 7, 0C and 2B, which join to
    // U+732B.
    EXPECT_EQ(engine::decodeUtf8("\xE7\x8C\xAB"), std::u32string(U"\u732B"));
}

} // namespace

namespace {

// Compares w * 4 bytes of each row and steps by each surface's own pitch, so padding at the end of
// a row is never compared. Both surfaces must have four bytes per pixel.
bool sameSurface(SDL_Surface* a, SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y) {
        if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                        static_cast<const Uint8*>(b->pixels) + y * b->pitch, static_cast<std::size_t>(a->w) * 4) != 0) {
            return false;
        }
    }
    return true;
}

// A counter going up: only glyphs it never showed are rasterised, and the
// text drawn from cached glyphs is the text drawn from fresh ones.
TEST(TextRendererTest, ACounterChangeRasterisesOnlyNewGlyphs) {
    TextStyle style = mplusStyle(30);
    style.outlineSize = 2;
    style.outlineColor = {80, 40, 20, 255};
    // Glyphs left by earlier tests would lower the number rasterised here.
    engine::GlyphCache::instance().removeAll();
    SDL_Surface* first = TextRenderer::render(style, "1,234");
    // The counter is a running total over the whole process, so only differences from this value
    // mean anything.
    const auto afterFirst = engine::GlyphCache::rasterisedCount();
    SDL_Surface* next = TextRenderer::render(style, "1,235");
    EXPECT_EQ(engine::GlyphCache::rasterisedCount() - afterFirst, 2u) << "the 5, in its colour and its outline";
    // Going back to the first text needs nothing new: the 4 is still kept although the text in
    // between did not use it.
    SDL_Surface* again = TextRenderer::render(style, "1,234");
    EXPECT_EQ(engine::GlyphCache::rasterisedCount() - afterFirst, 2u);
    ASSERT_TRUE(first && next && again);
    EXPECT_TRUE(sameSurface(first, again));

    // With the cache empty, every glyph of "1,235" is made anew, to be compared with the surface
    // that reused the 1, the comma, the 2 and the 3.
    engine::GlyphCache::instance().removeAll();
    SDL_Surface* fresh = TextRenderer::render(style, "1,235");
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(sameSurface(next, fresh));
    for (SDL_Surface* s : {first, next, again, fresh}) SDL_FreeSurface(s);
}

// Another colour is another glyph; closing the fonts forgets them all.
TEST(TextRendererTest, GlyphsAreKeptPerColourUntilTheFontsClose) {
    engine::GlyphCache::instance().removeAll();
    TextStyle style = mplusStyle(20);
    SDL_FreeSurface(TextRenderer::render(style, "7"));
    style.color = {200, 0, 0, 255};
    SDL_Surface* red = TextRenderer::render(style, "7");
    ASSERT_TRUE(red);
    // One digit in two colours makes two entries; the style has no outline that would add more.
    EXPECT_EQ(engine::GlyphCache::instance().size(), 2u);
    // The entry count alone does not show which glyph was drawn; finding red pixels proves that
    // the second text did not reuse the first colour.
    bool anyRed = false;
    for (int y = 0; y < red->h; ++y) {
        for (int x = 0; x < red->w; ++x) {
            const auto p = rendertest::pixelAt(red, x, y);
            anyRed = anyRed || (p.a > 128 && p.r > 150 && p.g < 50);
        }
    }
    EXPECT_TRUE(anyRed);
    SDL_FreeSurface(red);
    // Only the font cache is told to empty itself; the glyph cache must follow, so that no glyph
    // outlasts the font it was made from.
    FontCache::instance().removeAll();
    EXPECT_EQ(engine::GlyphCache::instance().size(), 0u);
}

// The counter's "34,938" at its Japanese size: the ink gap moves one for one
// with the letter spacing, and the -8 the counter once had made the digits
// run into each other.
TEST(TextRendererTest, InkGapFollowsTheLetterSpacingAndShowsTouchingDigits) {
    TextStyle style = mplusStyle(46);
    const std::optional<float> plain = TextRenderer::closestInkGap(style, "34,938");
    ASSERT_TRUE(plain.has_value());
    EXPECT_GT(*plain, 0.0f) << "the font's own digits keep apart";
    for (float spacing : {-8.0f, -3.0f, 4.0f}) {
        style.letterSpacing = spacing;
        EXPECT_FLOAT_EQ(TextRenderer::closestInkGap(style, "34,938").value_or(999), *plain + spacing) << spacing;
    }
    style.letterSpacing = -8;
    EXPECT_LE(TextRenderer::closestInkGap(style, "34,938").value_or(999), 0.0f);
}

TEST(TextRendererTest, InkGapNeedsTwoVisibleGlyphsOnALine) {
    for (const char* text : {"", "7", "   ", "1\n2", "1 \n 2"}) {
        EXPECT_FALSE(TextRenderer::closestInkGap(mplusStyle(), text).has_value()) << text;
    }
    EXPECT_TRUE(TextRenderer::closestInkGap(mplusStyle(), "1 2").has_value()) << "a space lies between, not across";
}

// "ねこをタップすると、毛玉がぽんっと飛び出します。" once ended in a line of
// "す。" alone in the how-to's 580-point box.
TEST(TextRendererTest, AJapaneseParagraphNeverEndsInALoneWord) {
    const std::string text = "ねこをタップすると、毛玉がぽんっと飛び出します。";
    const auto layout = TextRenderer::layOut(mplusStyle(26), text, 580);
    ASSERT_TRUE(layout);
    ASSERT_EQ(layout->lines.size(), 2u);
    EXPECT_GE(layout->lines.back().glyphs.size(), 4u) << "three characters and the full stop";
    std::u32string joined;
    for (const auto& line : layout->lines) {
        for (const auto& glyph : line.glyphs) joined += glyph.codePoint;
    }
    EXPECT_EQ(joined, engine::decodeUtf8(text)) << "nothing lost or doubled";
    // English words wrap at spaces as they are: a short last word stays.
    const float width = static_cast<float>(TextRenderer::measure(mplusStyle(26), "Sweep the floor").width) + 2;
    const auto english = TextRenderer::layOut(mplusStyle(26), "Sweep the floor up", width);
    ASSERT_TRUE(english);
    ASSERT_GE(english->lines.size(), 2u);
    EXPECT_EQ(english->lines.back().glyphs.size(), 2u) << "\"up\"";
}

} // namespace

namespace {

// A long text (the credits' licences) is laid out once and given again for
// the same text, style and width; anything that decides its layout
// otherwise lays it out anew.
TEST(TextRendererTest, ALongTextLaidOutAgainIsTheLayoutKeptFromBefore) {
    std::string longText;
    while (longText.size() < TextRenderer::kKeptTextBytes) longText += "Copyright 1997-2023 Sam Lantinga\n";
    const auto first = TextRenderer::layOut(mplusStyle(), longText, 400);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TextRenderer::layOut(mplusStyle(), longText, 400), first);

    struct Other {
        const char* what;
        TextStyle style;
        std::string text;
        float width;
    };
    const Other others[] = {
        {"another width", mplusStyle(), longText, 380},
        {"another size", mplusStyle(20), longText, 400},
        {"another text", mplusStyle(), longText + "x", 400},
    };
    for (const Other& other : others) {
        SCOPED_TRACE(other.what);
        const auto again = TextRenderer::layOut(mplusStyle(), longText, 400);
        EXPECT_NE(TextRenderer::layOut(other.style, other.text, other.width), again);
    }
    const auto beforeClosing = TextRenderer::layOut(mplusStyle(), longText, 400);
    FontCache::instance().removeAll();
    EXPECT_NE(TextRenderer::layOut(mplusStyle(), longText, 400), beforeClosing) << "after the fonts closed";
    const std::string shortText = "12,345";
    EXPECT_NE(TextRenderer::layOut(mplusStyle(), shortText, 0), TextRenderer::layOut(mplusStyle(), shortText, 0));
}

} // namespace
