// Japanese and Chinese lines never begin with closing punctuation or end
// with an opening bracket: the character before moves down with it.

#include "engine/render/TextRenderer.h"

#include "RenderTestSupport.h"

#include <gtest/gtest.h>

namespace {

engine::TextStyle style() {
    engine::TextStyle s;
    s.fontName = rendertest::kMplusFont;
    s.fontSize = 24;
    return s;
}

TEST(LineBreakTest, PunctuationStaysWithTheCharacterBeforeIt) {
    const float four = static_cast<float>(engine::TextRenderer::measure(style(), "ねこねこ").width);
    struct Case {
        const char* text;
        int widestInCharacters;
    };
    // Four characters fit a line; the fifth would begin the second line.
    for (const Case c : {Case{"ねこねこ。", 3}, Case{"ねこねこ、ね", 3}, Case{"猫猫猫猫，猫", 3}, Case{"ねこねこね", 4},
                         Case{"ねこね「こ」", 3}}) {
        const auto wrapped = engine::TextRenderer::measure(style(), c.text, four);
        EXPECT_EQ(wrapped.lineCount, 2) << c.text;
        EXPECT_NEAR(wrapped.width, four * static_cast<float>(c.widestInCharacters) / 4.0f, 2.0f) << c.text;
    }
}

} // namespace
