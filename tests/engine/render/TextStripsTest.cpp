// A long text drawn in strips: every strip holds exactly the rows of the
// whole picture, a label in strips draws the frame its whole picture would,
// and only the strips in view are ever rendered.

#include "engine/render/Label.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TextStrips.h"
#include "engine/render/Texture.h"

#include "RenderTestSupport.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::TextRenderer;
using engine::TextStrips;
using engine::TextStyle;

// Builds the style a test lays out or renders with. A comparison holds only if both sides use
// equal styles, so a test that changes a label's outline or colours has to put the same values
// into the style it builds here.
TextStyle styleOf(int size, int outline = 0, engine::TextAlign align = engine::TextAlign::Left, float spacing = 0) {
    TextStyle style;
    style.fontName = rendertest::kMplusFont;
    style.fontSize = size;
    style.color = {250, 240, 200, 255};
    style.outlineSize = outline;
    style.outlineColor = {60, 30, 20, 255};
    style.align = align;
    style.letterSpacing = spacing;
    return style;
}

std::string numberedLines(int count, const std::string& body) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += "Line " + std::to_string(i) + ": " + body.substr(0, 10 + (i * 7) % body.size()) + "\n";
    return text + "The last line, gyp.";
}

// Looks at the fourth byte of each pixel, so the surface must have 32-bit pixels with alpha in
// that byte. The row y must lie in [0, h); nothing here checks it.
bool rowHasInk(const SDL_Surface* s, int y) {
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) {
        if (row[x * 4 + 3] != 0) return true;
    }
    return false;
}

// [SECTION] Strips of the picture

// Rows [first, first + count) drawn alone against those rows of the whole
// picture: how many rows differ (-1 when nothing was drawn).
int rowsDifferingFromTheWhole(const engine::TextLayout& layout, SDL_Surface* whole, int first, int count) {
    SDL_Surface* band = TextRenderer::renderRows(layout, first, count);
    // Size is checked before any row is read, since the comparison below trusts the width and
    // count. Freeing a null surface does nothing in SDL, so one branch serves both failures.
    if (band == nullptr || band->w != whole->w || band->h != count) {
        SDL_FreeSurface(band);
        return -1;
    }
    int different = 0;
    for (int y = 0; y < count; ++y) {
        const auto* a = static_cast<const std::uint8_t*>(band->pixels) + y * band->pitch;
        const auto* b = static_cast<const std::uint8_t*>(whole->pixels) + (first + y) * whole->pitch;
        // Row y of the band stands for row first + y of the whole. Just width * 4 bytes are
        // compared, not the pitch, because padding after the pixels may differ between the two
        // surfaces.
        different += std::memcmp(a, b, static_cast<std::size_t>(whole->w) * 4) != 0 ? 1 : 0;
    }
    SDL_FreeSurface(band);
    return different;
}

// One text to cut up. The wrap width is 220 for the wrapped case and 0 for the others.
struct StripCase {
    const char* name;
    TextStyle style;
    std::string text;
    float wrapWidth;
    bool inkAcrossACut;  // some glyph reaches over a cut (the case is exercised)
};

TEST(TextStripsTest, EveryStripHoldsExactlyItsRowsOfTheWholePicture) {
    const std::string latin = "the quick brown fox jumps over the lazy dog, gyp Qj";
    const std::string mixed = "けだまを集めよう！ 这只猫咪睡着了 ねこ、毛玉 gyp";
    // The cases vary what could make a strip differ from the whole: outline, alignment, wrapping,
    // letter spacing and line height. The last has three lines, each a strip of its own, which
    // just meets the minimum of three strips asked for below.
    const std::vector<StripCase> cases = {
        {"plain lines, left", styleOf(24), numberedLines(90, latin), 0, false},
        {"an outline reaching over the cuts, centred, CJK from the fallback", styleOf(26, 4, engine::TextAlign::Center),
         numberedLines(80, mixed + latin), 0, true},
        {"wrapped, right aligned, glyphs drawn closer", styleOf(22, 0, engine::TextAlign::Right, -2),
         std::string(60, 'x') + " " + numberedLines(40, latin + " " + mixed), 220, false},
        {"lines taller than a strip, one a strip", styleOf(800, 2), "Ag\nyQ\nM", 0, false},
    };
    for (const StripCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<const engine::TextLayout> layout = TextRenderer::layOut(c.style, c.text, c.wrapWidth);
        ASSERT_TRUE(layout);
        // A text that fits one strip has no cut, so the case would test nothing.
        ASSERT_FALSE(TextStrips::fitsOneStrip(*layout));
        // Rendered from the same style, text and wrap width as the layout. The height check that
        // follows matters because rows of the layout are used as indices into this surface.
        SDL_Surface* whole = TextRenderer::render(c.style, c.text, c.wrapWidth);
        ASSERT_NE(whole, nullptr);
        ASSERT_EQ(whole->h, layout->pictureHeight());
        const TextStrips strips(layout);
        EXPECT_GE(strips.count(), 3u) << "a text of a few strips";
        // The row at which the next strip has to begin. Starting from 0 and ending, after the
        // loop, at the picture's height, it proves that the strips cover each row exactly once.
        int nextRow = 0;
        bool inkAcrossACut = false;
        for (std::size_t i = 0; i < strips.count(); ++i) {
            const TextStrips::Rows rows = strips.rows(i);
            EXPECT_EQ(rows.first, nextRow) << "strip " << i << " follows the one before without a gap";
            nextRow = rows.first + rows.count;
            // A strip is not cut inside a line, so a line that is taller than kStripRows with its
            // outline above and below gives a taller strip. The limit is therefore checked only
            // where one such line fits.
            if (layout->lineHeight + 2 * c.style.outlineSize <= TextStrips::kStripRows) {
                EXPECT_LE(rows.count, TextStrips::kStripRows) << "strip " << i;
            }
            // Ink in the last row before the cut and in the first row after it counts as reaching
            // across. Strip 0 has no row before it and is left out. The result is compared with
            // the case's flag both ways, so a case that stops exercising a cut fails too.
            if (i > 0) inkAcrossACut = inkAcrossACut || (rowHasInk(whole, rows.first - 1) && rowHasInk(whole, rows.first));
            EXPECT_EQ(rowsDifferingFromTheWhole(*layout, whole, rows.first, rows.count), 0)
                << "strip " << i << " of " << strips.count();
        }
        // Any band of rows, cut through the middle of lines, is drawn the same.
        for (int first = 0; first < whole->h; first += 97) {
            // The last band takes what is left: a picture of 1000 rows would give ten bands of 97
            // and one of 30.
            const int count = std::min(97, whole->h - first);
            EXPECT_EQ(rowsDifferingFromTheWhole(*layout, whole, first, count), 0) << "rows from " << first;
        }
        EXPECT_EQ(nextRow, whole->h) << "the strips end with the picture";
        EXPECT_EQ(inkAcrossACut, c.inkAcrossACut);
        SDL_FreeSurface(whole);
    }
}

// Checks where the cuts fall for four lines and several strip limits. The outline above the text
// belongs to the first strip and the one below to the last, so a cut after n lines lies at pad + n
// * line.
TEST(TextStripsTest, CutsFallBetweenLinesAndATextOfOneStripIsNotCut) {
    const TextStyle style = styleOf(24, 3);
    const std::string text = "one\ntwo\nthree\nfour";
    const auto layout = TextRenderer::layOut(style, text);
    ASSERT_TRUE(layout);
    const int line = layout->lineHeight;
    const int pad = style.outlineSize;
    ASSERT_EQ(layout->pictureHeight(), 4 * line + 2 * pad);
    struct Case {
        int stripRows;
        std::vector<int> firstRows;
    };
    // With a line of 30 rows and a pad of 3 the picture has 126 rows. A limit of 126 gives one
    // strip. With 125 the fourth line no longer fits together with the lower outline, so the cut
    // is at 3 + 90 = 93. With 66 it is at 63, two lines on each side. With 35 not even one line
    // and its two outlines fit, and each line gets a strip, at 0, 33, 63 and 93.
    const std::vector<Case> cases = {
        {4 * line + 2 * pad, {0}},                                     // exactly one strip
        {4 * line + 2 * pad - 1, {0, pad + 3 * line}},                 // a row short: the last line alone
        {2 * line + 2 * pad, {0, pad + 2 * line}},                     // two lines a strip
        {line + 2 * pad - 1, {0, pad + line, pad + 2 * line, pad + 3 * line}},  // a line taller than a strip
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stripRows);
        // The quick answer of fitsOneStrip must agree with the cuts TextStrips really makes for
        // the same limit.
        EXPECT_EQ(TextStrips::fitsOneStrip(*layout, c.stripRows), c.firstRows.size() == 1);
        const TextStrips strips(layout, c.stripRows);
        std::vector<int> firstRows;
        for (std::size_t i = 0; i < strips.count(); ++i) firstRows.push_back(strips.rows(i).first);
        EXPECT_EQ(firstRows, c.firstRows);
        // The first rows say nothing about where the last strip stops, so its end is checked
        // apart.
        const TextStrips::Rows last = strips.rows(strips.count() - 1);
        EXPECT_EQ(last.first + last.count, layout->pictureHeight());
    }
}

// [SECTION] A label in strips

// Shows its children only inside (0,0)-(size), as a scrolling list does.
class ClipNode : public engine::Node, public engine::Drawable {
public:
    // Paints nothing itself, so the frame shows just the clear colour and the children.
    void draw(engine::Renderer&, const engine::DrawState&) override {}
    bool clipsChildren() const override { return true; }
    // Reads the size at each call, so the clip follows setContentSize.
    engine::Rect clipRect() const override { return {{0, 0}, getContentSize()}; }
};

class LabelStripsTest : public ::testing::Test {
protected:
    // Used both for the label and for the layout in stripsOf. If the two sizes differed, the
    // expected cuts would not be the label's.
    static constexpr int kFontSize = 24;

    // The label gets lines + 1 lines of text. With the anchor at (0, 0) its position is its lower
    // left corner, which the scroll sums in the tests rely on.
    engine::RefPtr<engine::Label> longLabel(int lines) {
        auto label = engine::Label::create(numberedLines(lines, "licence notices, permission is hereby granted, gyp"),
                                           rendertest::kMplusFont, kFontSize);
        label->setAnchorPoint({0, 0});
        return label;
    }
    // The same cuts a label of that style makes, to tell which strips a
    // view shows.
    static TextStrips stripsOf(const engine::Label& label, const TextStyle& style = styleOf(kFontSize)) {
        // Lays the text out anew, without asking the label for its cuts. The outline moves the
        // cuts, so a label with an outline needs its own style passed in.
        return TextStrips(TextRenderer::layOut(style, label.getString()));
    }
    // Draws one complete frame and reads it back after endFrame. The caller frees the surface.
    SDL_Surface* drawFrame(engine::Renderer& renderer, engine::Node& root) {
        renderer.beginFrame({30, 60, 90, 255});
        engine::SceneDrawer::drawTree(root, renderer);
        renderer.endFrame();
        return renderer.readPixels();
    }
};

// The frame a label in strips draws, and the one its whole picture drawn as
// one sprite draws, agree pixel for pixel wherever the text is scrolled to.
TEST_F(LabelStripsTest, ALabelInStripsDrawsTheFrameOfItsWholePicture) {
    auto label = longLabel(120);
    label->enableOutline({0, 0, 0, 255}, 2);
    label->setTextColor({255, 230, 120, 255});
    ASSERT_GE(label->getStripCount(), 3u);
    const engine::Size size = label->getContentSize();
    // Repeats the outline and colours set on the label above; any difference would show in the
    // pixels.
    TextStyle style = styleOf(kFontSize, 2);
    style.color = {255, 230, 120, 255};
    style.outlineColor = {0, 0, 0, 255};
    auto picture = engine::Sprite::createWithSpriteFrame(engine::SpriteFrame::wholeTexture(
        engine::Texture::fromSurface(TextRenderer::render(style, label->getString()), "whole")));
    // Equal sizes and the same anchor mean that one position puts both texts on the same pixels.
    ASSERT_EQ(picture->getContentSize(), size);
    picture->setAnchorPoint({0, 0});
    const TextStrips strips = stripsOf(*label, style);

    constexpr int kFrameHeight = 300;
    auto renderer = engine::Renderer::createHeadless(static_cast<int>(size.width), kFrameHeight);
    ASSERT_NE(renderer, nullptr);
    // How far down the text the frame's top edge is.
    const std::vector<float> tops = {0, static_cast<float>(strips.rows(1).first) - 150, 1234.5f,
                                     size.height - kFrameHeight};
    // The tops show the start of the text, the first cut 150 rows down in the middle of the frame,
    // a position between two pixels, and the end of the text.
    for (float top : tops) {
        SCOPED_TRACE(top);
        // Positions count upwards from the lower left corner, so the text's upper edge is at y +
        // size.height, which comes to kFrameHeight + top. For a text 3000 high and top 0, y is
        // -2700 and the upper edge meets the frame's at 300.
        const float y = kFrameHeight - (size.height - top);
        label->setPosition(0, y);
        picture->setPosition(0, y);
        SDL_Surface* inStrips = drawFrame(*renderer, *label);
        SDL_Surface* whole = drawFrame(*renderer, *picture);
        int different = 0;
        for (int row = 0; row < kFrameHeight; ++row) {
            different += std::memcmp(static_cast<std::uint8_t*>(inStrips->pixels) + row * inStrips->pitch,
                                     static_cast<std::uint8_t*>(whole->pixels) + row * whole->pitch,
                                     static_cast<std::size_t>(inStrips->w) * 4) != 0;
        }
        EXPECT_EQ(different, 0) << "rows that differ";
        SDL_FreeSurface(inStrips);
        SDL_FreeSurface(whole);
    }
}

// Scrolling through a list: only the strips in the list's clip are
// rendered, a neighbour of one in view is kept, the others are given up.
TEST_F(LabelStripsTest, OnlyStripsInTheClipAreRenderedAndFarOnesAreGivenUp) {
    auto label = longLabel(240);
    const engine::Size size = label->getContentSize();
    const TextStrips strips = stripsOf(*label);
    // With eight strips or more the last has index 7 or higher, so it is not next to strip 4 in
    // the steps below.
    ASSERT_GE(strips.count(), 8u);
    EXPECT_TRUE(label->getRenderedStrips().empty()) << "measuring renders no strip";

    auto root = engine::Node::create();
    auto list = engine::makeRef<ClipNode>();
    list->setContentSize({size.width, 200});
    list->setPosition(0, 50);
    list->addChild(label);
    root->addChild(list);
    auto renderer = engine::Renderer::createHeadless(static_cast<int>(size.width), 600);
    ASSERT_NE(renderer, nullptr);
    // The list shows picture rows [top, top + 200); the frame reaches 350
    // rows above it and 50 below, rows no strip may be rendered for.
    const auto scrollTo = [&](float top) { label->setPosition(0, 200 - (size.height - top)); };
    const auto stripTop = [&](std::size_t i) { return static_cast<float>(strips.rows(i).first); };

    // Steps build on each other: what is held after one depends on what the one before left
    // rendered, so their order matters.
    struct Step {
        const char* what;
        float top;
        bool fingerprintOnly;
        std::vector<std::size_t> held;
    };
    // A neighbour is kept but not rendered for its own sake. Going to strip 4 leaves strip 3 out,
    // while going back to 3 keeps 4, which was already there. A top of -400 makes the list show
    // rows -400 to -200, above the picture, and then nothing is held.
    const std::vector<Step> steps = {
        {"the top", 0, false, {0}},
        {"over the first cut", stripTop(1) - 100, false, {0, 1}},
        {"on to strip 4: the others are far", stripTop(4) + 10, false, {4}},
        {"back to strip 3: strip 4 is next to it", stripTop(3) + 10, false, {3, 4}},
        {"a fingerprint sees the same clip", stripTop(3) + 10, true, {3, 4}},
        {"the end", size.height - 200, false, {strips.count() - 1}},
        {"out of the list altogether", -400, false, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        scrollTo(step.top);
        if (step.fingerprintOnly) {
            // Draws the tree between beginFingerprint and endFingerprint at the scroll position of
            // the step before. The strips held must stay the same, so this pass may neither add
            // nor drop one.
            renderer->beginFingerprint();
            renderer->beginFrame();
            engine::SceneDrawer::drawTree(*root, *renderer);
            renderer->endFingerprint();
        } else {
            SDL_FreeSurface(drawFrame(*renderer, *root));
        }
        EXPECT_EQ(label->getRenderedStrips(), step.held);
    }
}

// A text of one strip is rendered as soon as it is measured, while a longer one waits until it is
// drawn. The cases stand on both sides of that limit.
TEST_F(LabelStripsTest, ShortTextsAreOnePictureMadeWhenMeasured) {
    const int pictureHeight = static_cast<int>(engine::Label::create("x", rendertest::kMplusFont, kFontSize)
                                                   ->getContentSize()
                                                   .height);
    const auto layout = TextRenderer::layOut(styleOf(kFontSize), "x");
    ASSERT_TRUE(layout);
    ASSERT_EQ(pictureHeight, layout->lineHeight);
    const int mostLines = TextStrips::kStripRows / layout->lineHeight;
    // Puts the newline before each further number, so there is no empty line at the end and count
    // is exact for 1 and above.
    const auto lines = [](int count) {
        std::string text = "1";
        for (int i = 2; i <= count; ++i) text += "\n" + std::to_string(i);
        return text;
    };
    struct Case {
        const char* what;
        std::string text;
        std::size_t strips;
        std::vector<std::size_t> renderedWhenMeasured;
    };
    const std::vector<Case> cases = {
        {"an empty text", "", 1, {0}},
        {"one line", "けだま", 1, {0}},
        {"as many lines as one strip holds", lines(mostLines), 1, {0}},
        {"one line more", lines(mostLines + 1), 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto label = engine::Label::create(c.text, rendertest::kMplusFont, kFontSize);
        // Asked first, so that the label has been measured when its rendered strips are read. An
        // empty text has a height and a picture too.
        EXPECT_GT(label->getContentSize().height, 0);
        EXPECT_EQ(label->getStripCount(), c.strips);
        EXPECT_EQ(label->getRenderedStrips(), c.renderedWhenMeasured);
    }
}

} // namespace
