/*
 * Pins down the text, time and screen-size helpers of util by comparing their results with fixed
 * expected values. Most cases sit on edges: empty text, separators at either end, signs, cuts at a
 * length limit. The tests share no data, but the size test changes the engine's Director singleton
 * and resets it when done.
 */
#include "util/SizeInfo.h"
#include "util/StringUtils.h"
#include "util/TimeUtils.h"

#include "engine/core/Director.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Items = std::vector<std::string>;

// A delimiter ends an item instead of standing between two, so "a,b," gives two items, "," gives
// one empty item and empty text gives none.
TEST(Split, CutsAtEachDelimiterLikeAStreamRead) {
    const std::vector<std::pair<std::string, Items>> cases = {
        {"", {}},
        {"a", {"a"}},
        {"a,b", {"a", "b"}},
        {"a,b,", {"a", "b"}},
        {",a", {"", "a"}},
        {"a,,b", {"a", "", "b"}},
        {",", {""}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(util::split(text, ','), expected) << text;
}

// The search goes on after the inserted text; otherwise "-" to "--" would never finish. In "aaa"
// the match takes the first two letters and leaves one, hence "ba". An empty pattern changes
// nothing.
TEST(ReplaceAll, DoesNotRescanInsertedText) {
    EXPECT_EQ(util::replaceAll("a-b-c", "-", "--"), "a--b--c");
    EXPECT_EQ(util::replaceAll("%s and %s", "%s", "10"), "10 and 10");
    EXPECT_EQ(util::replaceAll("aaa", "aa", "b"), "ba");
    EXPECT_EQ(util::replaceAll("abc", "", "x"), "abc");
}

// Comma and newline each separate, so ",\n" leaves an empty item between them, while blanks and
// tabs are dropped.
TEST(ToStringList, NormalisesHandWrittenLists) {
    EXPECT_EQ(util::toStringList("1,\n2\n3"), (Items{"1", "", "2", "3"}));
    EXPECT_EQ(util::toStringList(" 1 ,\t2 "), (Items{"1", "2"}));
    EXPECT_EQ(util::toStringList("\n\t\tcat01\n\t\tcat02\n"), (Items{"", "cat01", "cat02"}));
}

// The value stays text, so 22 digits pass although no 64-bit integer holds them. The sign is not
// counted as a digit: "-123" gets no comma.
TEST(ToCommaValueStr, GroupsDigitsInThrees) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"0", "0"},
        {"999", "999"},
        {"1000", "1,000"},
        {"100000", "100,000"},
        {"1234567", "1,234,567"},
        {"-1234", "-1,234"},
        {"-123", "-123"},
        {"1000000000000000000000", "1,000,000,000,000,000,000,000"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(util::toCommaValueStr(text), expected) << text;

    // A balance of 100,000 digits: a comma after every third from the right.
    const std::string huge = "1" + std::string(99'999, '0');
    const std::string shown = util::toCommaValueStr("-" + huge);
    // The extra 1 is the minus sign; 100,000 digits take (100,000 - 1) / 3 = 33,333 commas.
    ASSERT_EQ(shown.size(), 1 + huge.size() + 33'333);
    EXPECT_EQ(shown.substr(0, 6), "-1,000");
    EXPECT_EQ(shown.substr(shown.size() - 8), ",000,000");
    EXPECT_EQ(std::count(shown.begin(), shown.end(), ','), 33'333);
}

TEST(GetElapsedDays, CountsUtcMidnights) {
    constexpr std::int32_t kMidnight = 1766448000;  // 2025-12-23 00:00:00 UTC
    EXPECT_EQ(util::getElapsedDays(kMidnight + 30, kMidnight - 30), 1);
    EXPECT_EQ(util::getElapsedDays(kMidnight + 23 * 3600, kMidnight), 0);
    // The start lies one second before a midnight, so that midnight counts too: 11, not 10. A
    // start later than the end, as in the next case, gives 0.
    EXPECT_EQ(util::getElapsedDays(kMidnight + 10 * 86400, kMidnight - 1), 11);
    EXPECT_EQ(util::getElapsedDays(kMidnight, kMidnight + 5 * 86400), 0);
}

TEST(GetSizeInfo, ReportsMetricsWithReducedAspectRatios) {
    util::ScreenMetrics m;
    m.visibleOrigin = {0, 40.5f};
    m.visibleSize = {720, 1199};
    m.winSize = {720, 1280};
    m.designSize = {720, 1280};
    // A zero side leaves the ratio unreduced, whereas 720 x 1280 is divided by 80 to give 9 : 16.
    m.frameSize = {1080, 0};
    m.contentScaleFactor = 1.5f;
    EXPECT_EQ(util::getSizeInfo(m),
              "visibleOrigin :    0.00,   40.50\n"
              "visibleSize   :  720.00, 1199.00\n"
              "winSize       :  720.00, 1280.00\n"
              "designSize    :  720.00, 1280.00 (   9.0 :   16.0)\n"
              "frameSize     : 1080.00,    0.00 (1080.0 :    0.0)\n"
              "contentScaleFactor : 1.50");

    auto& director = engine::Director::instance();
    director.setDesignResolutionSize(1280, 720);
    director.setFrameSize(450, 800);
    EXPECT_NE(util::getSizeInfo().find("designSize    : 1280.00,  720.00 (  16.0 :    9.0)\n"
                                       "frameSize     :  450.00,  800.00 (   9.0 :   16.0)\n"
                                       "contentScaleFactor : 1.00"),
              std::string::npos)
        << util::getSizeInfo();
    director.reset();
}

// Only the first plain "%s" is filled. "%%" shrinks to "%", and forms such as "%1$s" or "%-20s"
// are copied through.
TEST(FillValueTemplate, FillsOneSlotAndKeepsEverythingElseAsWritten) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"I have %s hairballs", "I have 1,234 hairballs"},
        {"%s%s%s", "1,234%s%s"},
        {"%n and %d and %x and %", "%n and %d and %x and %"},
        {"100%% of %s", "100% of 1,234"},
        {"no slot", "no slot"},
        {"", ""},
        {"%1$s %-20s %s", "%1$s %-20s 1,234"},
    };
    for (const Case& c : cases) EXPECT_EQ(util::fillValueTemplate(c.text, "1,234", 127), c.expected) << c.text;
}

TEST(FillValueTemplate, IsCutToItsLimitNeverInsideACharacter) {
    EXPECT_EQ(util::fillValueTemplate(std::string(300, 'x'), "1", 127), std::string(127, 'x'));
    EXPECT_EQ(util::fillValueTemplate("%s", std::string(300, '9'), 127).size(), 127u);
    // "けだま" is three bytes a character: 127 bytes hold 42 of them.
    std::string kana;
    for (int i = 0; i < 60; ++i) kana += "け";
    // A 43rd character would end at byte 129, so the cut falls back to 42 * 3 = 126.
    EXPECT_EQ(util::fillValueTemplate(kana, "", 127).size(), 126u);
}

} // namespace
