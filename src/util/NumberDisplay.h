#pragma once
// A number drawn with one picture per character from a sprite sheet of
// eleven glyphs (the digits 0-9 and a comma) instead of a font. A fixed
// number of positions, made once by setup(); leading zeros hidden unless
// zero fill is on; commas sit 16 points lower; the glyphs are spaced evenly
// and the number is aligned right, centred or left on a base point.
//
//     auto digits = engine::makeRef<util::NumberDisplay>();
//     digits->setup("image/ui/number/digits.plist", "image/ui/number/digits.png", "digit", 7);
//     digits->setValue(util::toCommaValueStr("1234"));   // shows 1,234

#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"

#include <string>
#include <vector>

namespace util {

class NumberDisplay : public engine::Node {
public:
    enum kHorizontalAlign { kHorizontalAlignRight = 0, kHorizontalAlignCenter = 1, kHorizontalAlignLeft = 2 };

    static constexpr int kGlyphCount = 11;
    static constexpr int kCommaGlyph = 10;
    static constexpr float kCommaDrop = -16.0f;

    NumberDisplay() = default;
    ~NumberDisplay() override;

    // Frame names "<prefix>01_01.png" (digit 0) to "<prefix>10_10.png"
    // (digit 9) and "<prefix>11_11.png" (the comma), looked up in the sheet,
    // drawn from `textureFile`. False (one log line) when a frame is missing
    // or the count is below 1; the widget then shows nothing.
    bool setup(const std::string& sheetFile, const std::string& textureFile, const std::string& prefix, int digitCount);

    // As "%d" writes it.
    void setValue(int value);
    // Digits and commas, most significant first ("1,234"); a position whose
    // character is anything else keeps what it showed, and so does every
    // position to its left.
    void setValue(const std::string& value);
    void setZeroFill(bool zeroFill);
    void setSpacingOffset(float offset);
    void setHorizontalAlign(kHorizontalAlign align);
    // The base point of the alignment, in the widget's own space (the node's
    // own position is left alone).
    void setPosition(engine::Vec2 position);

    engine::Size getSpriteSize() const;
    // Where the rightmost position stands.
    engine::Vec2 getBasePosition() const { return startPosition(); }
    int getEffectiveDigit() const;

    // Position 0 is the rightmost character.
    const engine::Sprite* getGlyph(int position) const;

private:
    void assignGlyphs();
    void placeGlyphs();
    engine::Vec2 startPosition() const;

    int digitCount_ = 0;
    std::string value_;
    bool zeroFill_ = false;
    float spacingOffset_ = 0.0f;
    float glyphWidth_ = 0.0f;
    kHorizontalAlign align_ = kHorizontalAlignRight;
    engine::Vec2 basePosition_;
    std::vector<engine::SpriteFrame> glyphFrames_;
    std::vector<engine::RefPtr<engine::Sprite>> glyphNodes_;
    std::vector<engine::Vec2> glyphOffsets_;
};

} // namespace util
