/*
 * Shows a number as a row of sprites, one per character, numbered from the right. setup() cuts the
 * glyph frames and makes the sprites and has to come before a value is set, since it lays nothing
 * out itself. After that, the setters store their input and refresh: assignGlyphs() picks picture,
 * vertical offset and visibility for each position, and placeGlyphs() then sets the coordinates
 * from the alignment, which depends on the value's length.
 */
#include "util/NumberDisplay.h"

#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace util {
namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

} // namespace

NumberDisplay::~NumberDisplay() = default;

bool NumberDisplay::setup(const std::string& sheetFile, const std::string& textureFile, const std::string& prefix,
                          int digitCount) {
    if (digitCount < 1) {
        engine::logError("NumberDisplay: a digit count of " + std::to_string(digitCount) + " shows nothing");
        return false;
    }
    auto& frames = engine::SpriteFrameCache::instance();
    frames.addSpriteFramesWithFile(sheetFile);
    const std::shared_ptr<engine::Texture> texture = engine::TextureCache::instance().addImage(textureFile);
    if (!texture) return false;
    // Collected locally and stored only once all are found, so a missing frame leaves the widget
    // without half a set.
    std::vector<engine::SpriteFrame> glyphs;
    for (int i = 1; i <= kGlyphCount; ++i) {
        char name[96];
        // File numbers start at 1 and glyph indexes at 0: prefix "digit" with i = 1 gives
        // "digit01_01.png", stored at index 0 for the digit 0. The buffer cuts off names longer
        // than 95 characters.
        std::snprintf(name, sizeof name, "%s%02d_%02d.png", prefix.c_str(), i, i);
        const engine::SpriteFrame* cached = frames.getSpriteFrameByName(name);
        if (!cached) {
            engine::logError("NumberDisplay: " + sheetFile + " has no frame \"" + name + "\"");
            return false;
        }
        // Only the rectangle is taken; the glyph is drawn from the texture given.
        engine::SpriteFrame glyph;
        glyph.texture = texture;
        glyph.x = cached->x;
        glyph.y = cached->y;
        glyph.width = cached->width;
        glyph.height = cached->height;
        glyph.sourceWidth = static_cast<float>(cached->width);
        glyph.sourceHeight = static_cast<float>(cached->height);
        glyphs.push_back(glyph);
    }
    glyphFrames_ = std::move(glyphs);
    digitCount_ = digitCount;
    for (int position = 0; position < digitCount_; ++position) {
        engine::RefPtr<engine::Sprite> node = engine::Sprite::createWithSpriteFrame(glyphFrames_[0]);
        addChild(node);
        glyphNodes_.push_back(node);
        glyphOffsets_.emplace_back(0.0f, 0.0f);
    }
    // The width of the digit 0 is the spacing for every position, the comma's included.
    glyphWidth_ = glyphNodes_[0]->getContentSize().width;
    return true;
}

void NumberDisplay::setValue(int value) { setValue(std::to_string(value)); }

void NumberDisplay::setValue(const std::string& value) {
    value_ = value;
    assignGlyphs();
    placeGlyphs();
}

void NumberDisplay::setZeroFill(bool zeroFill) {
    // Zero fill changes which positions show and also getEffectiveDigit(), so glyphs and placement
    // are both redone.
    zeroFill_ = zeroFill;
    assignGlyphs();
    placeGlyphs();
}

void NumberDisplay::setSpacingOffset(float offset) {
    spacingOffset_ = offset;
    placeGlyphs();
}

void NumberDisplay::setHorizontalAlign(kHorizontalAlign align) {
    align_ = align;
    placeGlyphs();
}

void NumberDisplay::setPosition(engine::Vec2 position) {
    basePosition_ = position;
    placeGlyphs();
}

engine::Size NumberDisplay::getSpriteSize() const {
    return glyphNodes_.empty() ? engine::Size{} : glyphNodes_[0]->getContentSize();
}

// Counts commas as positions and is capped by the positions made: "1,234" in a 7-position widget
// gives 5, or 7 with zero fill.
int NumberDisplay::getEffectiveDigit() const {
    if (zeroFill_) return digitCount_;
    return std::min(digitCount_, static_cast<int>(value_.size()));
}

const engine::Sprite* NumberDisplay::getGlyph(int position) const {
    return position >= 0 && position < digitCount_ ? glyphNodes_[at(position)].get() : nullptr;
}

// From the last character leftwards, one position each. Without zero fill
// a position is shown only while something non-zero stands left of it.
void NumberDisplay::assignGlyphs() {
    bool show = true;
    int position = 0;
    const int length = static_cast<int>(value_.size());
    // Characters that do not fit are dropped from the left: "12345" in 3 positions shows 345.
    for (; position < digitCount_ && position < length; ++position) {
        const std::size_t index = at(length - 1 - position);
        const char c = value_[index];
        if (c == ',') {
            glyphNodes_[at(position)]->setSpriteFrame(glyphFrames_[kCommaGlyph]);
            glyphOffsets_[at(position)] = {0.0f, kCommaDrop};
        } else if (c >= '0' && c <= '9') {
            glyphNodes_[at(position)]->setSpriteFrame(glyphFrames_[at(c - '0')]);
            glyphOffsets_[at(position)] = {0.0f, 0.0f};
        } else {
            return;
        }
        // Visibility is set before the test below, so that test decides about the next position to
        // the left. This keeps position 0 visible, and a value of "0" still shows its zero.
        glyphNodes_[at(position)]->setVisible(show);
        if (!zeroFill_) {
            const std::string left = value_.substr(0, index);
            // atoi stops at a comma, so for "1,234" the text left of the 4 is "1,23" and reads as
            // 1. At the leading 1 nothing is left over, so the positions beyond it are hidden.
            if (left.empty() || std::atoi(left.c_str()) == 0) show = false;
        }
    }
    // Positions beyond the value get a zero, shown only with zero fill. An empty value is the
    // exception: show is still true for position 0, so a single 0 appears.
    for (; position < digitCount_; ++position) {
        glyphNodes_[at(position)]->setSpriteFrame(glyphFrames_[0]);
        glyphOffsets_[at(position)] = {0.0f, 0.0f};
        glyphNodes_[at(position)]->setVisible(show);
        if (!zeroFill_) show = false;
    }
}

// Position 0 is the rightmost, so centre and left alignment push it right to make room. With 5
// effective positions and a step of 20 the span is 80: right adds 0, centre 40, left 80.
engine::Vec2 NumberDisplay::startPosition() const {
    const float step = glyphWidth_ + spacingOffset_;
    const float span = static_cast<float>(getEffectiveDigit() - 1) * step;
    switch (align_) {
    case kHorizontalAlignRight: return basePosition_;
    case kHorizontalAlignCenter: return basePosition_ + engine::Vec2(span * 0.5f, 0.0f);
    default: return basePosition_ + engine::Vec2(span, 0.0f);
    }
}

void NumberDisplay::placeGlyphs() {
    const float step = glyphWidth_ + spacingOffset_;
    engine::Vec2 point = startPosition();
    for (int position = 0; position < digitCount_; ++position) {
        // The offset is added for this sprite only and not to the running point, so a lowered
        // comma does not pull down the digits to its left.
        glyphNodes_[at(position)]->setPosition(point + glyphOffsets_[at(position)]);
        point.x -= step;
    }
}

} // namespace util
