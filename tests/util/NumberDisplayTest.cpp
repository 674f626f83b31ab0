/*
 * Checks a number display built from the digit sheet in the data folder: which glyphs show for a
 * value, and where they stand for each alignment tried. Positions count from the right, so
 * position 0 is the last character and a comma takes up a position like a digit. The fixture
 * builds a display by way of setup and reads the result back as text by comparing sprite frames
 * with those in the shared cache.
 */
#include "util/NumberDisplay.h"

#include "support/DataDir.h"
#include "support/LoadedContent.h"
#include "support/LogCapture.h"

#include "engine/base/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char* const kSheet = "image/ui/number/digits.plist";
const char* const kTexture = "image/ui/number/digits.png";

class NumberDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::instance().setSearchPaths({testsupport::dataDir() + "/"});
    }
    void TearDown() override {
        testsupport::forgetContentAndFolders();
    }

    engine::RefPtr<util::NumberDisplay> make(int digits) {
        auto display = engine::makeRef<util::NumberDisplay>();
        // A helper that returns a value cannot use ASSERT_TRUE, so a failed setup is reported here
        // and the test goes on.
        EXPECT_TRUE(display->setup(kSheet, kTexture, "digit", digits));
        return display;
    }

    // What the positions show, leftmost first: a digit, ',' or '_' for hidden.
    static std::string shown(const util::NumberDisplay& display, int digits) {
        const auto* cache = &engine::SpriteFrameCache::instance();
        std::string out;
        // Runs from the highest position down to 0, which gives the text in reading order.
        for (int position = digits - 1; position >= 0; --position) {
            const engine::Sprite* glyph = display.getGlyph(position);
            if (!glyph->isVisible()) {
                out += '_';
                continue;
            }
            // Glyph names count from 1: digit01_01.png is the 0, digit08_08.png the 7 and
            // digit11_11.png the comma.
            for (int i = 1; i <= util::NumberDisplay::kGlyphCount; ++i) {
                const std::string name = "digit" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "_" +
                                         std::string(i < 10 ? "0" : "") + std::to_string(i) + ".png";
                const engine::SpriteFrame* frame = cache->getSpriteFrameByName(name);
                // A glyph is recognised by its frame's place in the sheet. Without a match nothing
                // is added, so the text comes out too short and the comparison fails.
                if (frame && frame->x == glyph->getSpriteFrame().x && frame->y == glyph->getSpriteFrame().y) {
                    out += i == 11 ? ',' : static_cast<char>('0' + i - 1);
                }
            }
        }
        return out;
    }
};

TEST_F(NumberDisplayTest, ShowsTheListedCases) {
    struct Case {
        int digits;
        bool zeroFill;
        std::vector<std::string> values;
        std::string expected;
    };
    // Setting 7 after 12345 must clear the old digits, a value too long for its display keeps its
    // right end (345), and leading zeros in the text are hidden unless zero fill is on.
    for (const Case& c : {Case{5, false, {"0"}, "____0"}, Case{5, true, {"42"}, "00042"},
                          Case{5, true, {"12345", "7"}, "00007"}, Case{7, false, {"1,234"}, "__1,234"},
                          Case{3, false, {"12345"}, "345"}, Case{5, false, {"00420"}, "__420"},
                          Case{5, false, {"1,000"}, "1,000"}}) {
        auto display = make(c.digits);
        display->setZeroFill(c.zeroFill);
        for (const std::string& value : c.values) display->setValue(value);
        EXPECT_EQ(shown(*display, c.digits), c.expected) << c.values.back();
    }
}

TEST_F(NumberDisplayTest, CommasSitLowerAndTheLeftAlignedNumberStartsOnTheBasePoint) {
    auto display = make(7);
    display->setValue("1,234");
    display->setHorizontalAlign(util::NumberDisplay::kHorizontalAlignLeft);
    display->setPosition({100, 50});
    const float step = display->getSpriteSize().width;
    // The comma counts: 1,234 fills positions 4 to 0.
    EXPECT_EQ(display->getEffectiveDigit(), 5);
    EXPECT_EQ(display->getGlyph(4)->getPosition(), engine::Vec2(100, 50)) << "the 1 stands on the base point";
    EXPECT_EQ(display->getGlyph(3)->getPosition(), engine::Vec2(100 + step, 50 - 16)) << "the comma, lower";
    EXPECT_EQ(display->getGlyph(0)->getPosition(), engine::Vec2(100 + 4 * step, 50));
    // The base position read back is that of the last character, not the point passed to
    // setPosition.
    EXPECT_EQ(display->getBasePosition(), display->getGlyph(0)->getPosition());
}

TEST_F(NumberDisplayTest, CentredThreeDigitsPutTheMiddleOneOnTheBasePoint) {
    auto display = make(5);
    display->setValue(123);
    display->setSpacingOffset(2 - display->getSpriteSize().width + 20);  // a step of 22: glyph width 20 plus 2
    display->setHorizontalAlign(util::NumberDisplay::kHorizontalAlignCenter);
    display->setPosition({300, 0});
    // With a step of 22 the last digit lands on 300 + 22 = 322 and the first on 300 - 22 = 278.
    EXPECT_EQ(display->getGlyph(1)->getPosition(), engine::Vec2(300, 0));
    EXPECT_EQ(display->getGlyph(0)->getPosition(), engine::Vec2(322, 0));
    EXPECT_EQ(display->getGlyph(2)->getPosition(), engine::Vec2(278, 0));
}

TEST_F(NumberDisplayTest, OtherCharactersLeaveTheirPositionsAsTheyWere) {
    auto display = make(5);
    display->setValue(98765);
    // Characters are set from the right: 2 and 4 replace the 5 and 6, then the minus ends the run
    // and 987 stays.
    display->setValue(-42);
    EXPECT_EQ(shown(*display, 5), "98742") << "the minus sign stops the assignment";
}

TEST_F(NumberDisplayTest, ASheetWithoutEveryGlyphIsRefused) {
    testsupport::LogCapture log;
    auto display = engine::makeRef<util::NumberDisplay>();
    // The prefix matches no frame, so setup fails at the first glyph and adds no children.
    EXPECT_FALSE(display->setup(kSheet, kTexture, "nodigit", 3));
    EXPECT_TRUE(log.contains("nodigit01_01.png"));
    EXPECT_EQ(display->getChildrenCount(), 0u);
    EXPECT_FALSE(display->setup(kSheet, kTexture, "digit", 0));
    display->setValue(5);  // nothing to show, nothing breaks
}

} // namespace
