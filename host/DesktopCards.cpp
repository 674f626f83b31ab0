/*
 * Draws the tips, break and notice cards as textured quads, using pictures and rendered texts kept
 * in caches inside the object. Each card's draw method works out positions from the area or design
 * size it is given, asks picture() and text() for textures, and passes them to quad() through
 * drawPicture() and drawText(). The caches fill on first use, so drawing a card for the first time
 * loads and renders, while later frames mostly look things up. Where a picture is missing a plain
 * panel takes its place, and a text without a texture is skipped.
 */
#include "host/DesktopCards.h"

#include "common/TextDictionary.h"
#include "common/Common.h"

#include "engine/base/Log.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

#include <cmath>

namespace host {
namespace {

constexpr engine::Color4B kInk{0x4A, 0x3A, 0x34, 255};
constexpr engine::Color4B kCoral{0xD9, 0x5F, 0x42, 255}; // the accent coral, deep enough to read on cream
constexpr engine::Color4B kCream{0xFF, 0xF4, 0xE0, 255};
// As a tint, white leaves a picture's own colours unchanged.
constexpr engine::Color4B kWhite{255, 255, 255, 255};
// The ink colour at alpha 150 of 255, so the room still shows through behind the break card.
constexpr engine::Color4B kDim{0x4A, 0x3A, 0x34, 150};

// The pictures' sizes in design units, as drawn by make_desktop_svgs.py.
constexpr engine::Size kBreakCard{600, 760};
constexpr engine::Size kButton{360, 96};
// The notice card: its text's widest line, and where its middle sits (on
// the wall under the window, above the cat's head).
constexpr engine::Size kNoticeCard{600, 132};
// On a card 600 wide this leaves 30 units free at each side.
constexpr float kNoticeWrap = 540;
constexpr float kNoticeHeightShare = 0.56f;
// Inside the tips card: the badge takes the left, the text the rest.
constexpr float kTipsTextLeft = 104;
constexpr float kTipsTextRight = 16;

// Positions grow upwards but texture rows grow downwards, so the bottom corners take v = 1 and the
// top ones v = 0; swapping them would turn every picture and text upside down. A null texture
// gives a plain area of the colour.
void quad(engine::Renderer& renderer, engine::Texture* texture, engine::Vec2 bottomLeft, engine::Size size,
          engine::Color4B colour) {
    const float right = bottomLeft.x + size.width, top = bottomLeft.y + size.height;
    const engine::DrawVertex corners[4] = {
        {bottomLeft.x, bottomLeft.y, colour, 0, 1},
        {right, bottomLeft.y, colour, 1, 1},
        {right, top, colour, 1, 0},
        {bottomLeft.x, top, colour, 0, 0},
    };
    renderer.drawQuad(texture, corners);
}

// A picture, or where it is missing a plain panel of its size and colour.
void drawPicture(engine::Renderer& renderer, engine::Texture* picture, engine::Vec2 bottomLeft, engine::Size size,
                 engine::Color4B fallback) {
    quad(renderer, picture, bottomLeft, size, picture ? kWhite : fallback);
}

} // namespace

int DesktopCards::tipAt(double seconds) {
    // The negated comparison also catches NaN, which would otherwise reach the cast to int.
    if (!(seconds > 0)) return 0;
    // The remainder is taken before the cast to keep the number small. At 85 seconds, 85 / 20 is
    // floored to 4, and 4 mod 4 is 0, so the first tip comes round again.
    return static_cast<int>(std::fmod(std::floor(seconds / kTipSeconds), kTipCount));
}

// The keys count from 1 and the index wraps: 0 gives desktopTip01, and 5 gives 5 % 4 + 1 = 2,
// desktopTip02. The index must not be negative.
std::string DesktopCards::tipKey(int index) { return "desktopTip0" + std::to_string(index % kTipCount + 1); }

// The pointer stays owned by pictures_, which drops no entries, so it holds as long as this
// object. Null is an ordinary result, and it is cached too.
engine::Texture* DesktopCards::picture(const std::string& name) {
    const auto found = pictures_.find(name);
    if (found != pictures_.end()) return found->second.get();
    // Looked up once: a missing picture is logged once and drawn as a panel.
    auto texture = engine::TextureCache::instance().addImage(name);
    return pictures_.emplace(name, std::move(texture)).first->second.get();
}

const DesktopCards::TextBlock& DesktopCards::text(const std::string& key, int fontSize, float wrapWidth) {
    // Keyed by the text itself, so a change of language draws the new one.
    const std::string words = getDictionaryText(key);
    // References into a std::map survive later insertions, which drawTips() needs: it still holds
    // the title's block while the body's is added. A block whose rendering failed keeps no texture
    // and is tried again on the next call.
    auto& block = texts_[{words, fontSize, wrapWidth}];
    if (!block.texture && !words.empty()) {
        engine::TextStyle style;
        style.fontName = Common::getDefaultFontPath();
        style.fontSize = fontSize;
        style.align = engine::TextAlign::Center;
        engine::TextMetrics metrics;
        block.texture = engine::Texture::fromSurface(engine::TextRenderer::render(style, words, wrapWidth, &metrics),
                                                     "desktop card text: " + key);
        if (block.texture) {
            block.size = {static_cast<float>(block.texture->width()), static_cast<float>(block.texture->height())};
        }
    }
    // insert() reports true only the first time a key is added, so drawing every frame gives one
    // warning per key.
    if (words.empty() && missing_.insert(key).second) {
        engine::logWarning(Common::getStringsPath() + ": no entry \"" + key + "\"; the desktop card leaves it out");
    }
    return block;
}

int DesktopCards::tipFontSize(const std::string& key, float wrapWidth) {
    const std::string words = getDictionaryText(key);
    const auto known = tipFontSizes_.find(words);
    if (known != tipFontSizes_.end()) return known->second;
    // Two lines fit under the title: the largest size that keeps to two.
    engine::TextStyle style;
    style.fontName = Common::getDefaultFontPath();
    int size = 22;
    // Tries 22, 20 and 18; if none keeps to two lines the loop ends at 16, which is used without
    // measuring.
    for (; size > 16; size -= 2) {
        style.fontSize = size;
        if (engine::TextRenderer::measure(style, words, wrapWidth).lineCount <= 2) break;
    }
    tipFontSizes_[words] = size;
    return size;
}

void DesktopCards::drawText(engine::Renderer& renderer, const TextBlock& block, engine::Vec2 centre,
                            engine::Color4B colour) {
    if (!block.texture) return;
    // The texture's pixel size is used directly as its size in design units.
    quad(renderer, block.texture.get(), {centre.x - block.size.width / 2, centre.y - block.size.height / 2},
         block.size, colour);
}

void DesktopCards::drawTips(engine::Renderer& renderer, const engine::Rect& area, int tip) {
    drawPicture(renderer, picture("image_ext/desktop/tips_card.png"), area.origin, area.size, kCream);
    // An area 600 wide leaves 600 - 104 - 16 = 480 for the text, whose middle then lies 104 + 240
    // = 344 from the left edge.
    const float textWidth = area.size.width - kTipsTextLeft - kTipsTextRight;
    const TextBlock& title = text("desktopTipTitle", 18, 0);
    const TextBlock& body = text(tipKey(tip), tipFontSize(tipKey(tip), textWidth), textWidth);
    const float blockHeight = title.size.height + body.size.height;
    const float centreX = area.origin.x + kTipsTextLeft + textWidth / 2;
    // Centres title and body as one block: with an area 100 high and a block of 60, the top is at
    // 80, leaving 20 above and below.
    const float top = area.origin.y + (area.size.height + blockHeight) / 2;
    drawText(renderer, title, {centreX, top - title.size.height / 2}, kCoral);
    drawText(renderer, body, {centreX, top - title.size.height - body.size.height / 2}, kInk);
}

void DesktopCards::drawBreak(engine::Renderer& renderer, engine::Size design) {
    // Drawn first, as each later quad covers the earlier ones: dimmed room, card, texts, button,
    // label.
    quad(renderer, nullptr, {0, 0}, design, kDim);
    const engine::Vec2 card{(design.width - kBreakCard.width) / 2, (design.height - kBreakCard.height) / 2};
    drawPicture(renderer, picture("image_ext/desktop/break_card.png"), card, kBreakCard, kCream);
    const float centreX = design.width / 2;
    // The texts are placed down from the card's top and the button up from its bottom. In a design
    // of 720 by 1280 the card starts at (60, 260), its top is 1020, the title's middle 550 and the
    // button's bottom 304.
    const float cardTop = card.y + kBreakCard.height;
    drawText(renderer, text("desktopBreakTitle", 36, 520), {centreX, cardTop - 470}, kInk);
    drawText(renderer, text("desktopBreakText", 24, 520), {centreX, cardTop - 550}, kInk);
    const engine::Vec2 button{centreX - kButton.width / 2, card.y + 44};
    drawPicture(renderer, picture("image_ext/desktop/break_button.png"), button, kButton, kCoral);
    drawText(renderer, text("desktopBreakClose", 28, kButton.width - 40),
             {centreX, button.y + kButton.height / 2 + 2}, kInk);
}

void DesktopCards::drawNotice(engine::Renderer& renderer, engine::Size design, const std::string& textKey) {
    const engine::Vec2 centre{design.width / 2, design.height * kNoticeHeightShare};
    // The fallback panel is ink rather than cream, because the text on this card is cream and must
    // stand out.
    drawPicture(renderer, picture("image_ext/desktop/notice_card.png"),
                {centre.x - kNoticeCard.width / 2, centre.y - kNoticeCard.height / 2}, kNoticeCard, kInk);
    drawText(renderer, text(textKey, 26, kNoticeWrap), centre, kCream);
}

} // namespace host
