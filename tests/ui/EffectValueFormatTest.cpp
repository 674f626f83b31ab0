// The goods' effect line: which texts of a data file are used as a format,
// and that no line grows past 127 bytes or ends inside a character.

#include "ui/EffectValueFormat.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

TEST(EffectValueFormatTest, OnlyOneFloatingPointConversionIsAFormat) {
    struct Case {
        const char* text;
        bool isFormat;
    };
    const Case cases[] = {
        {"%.2f%%", true},   {"+%5.1f %%", true}, {"%-+ #010.3e", true}, {"%g", true},
        {"%lf", true},      {"x%%", false},      {"%s", false},         {"%n", false},
        {"%f%f", false},    {"%d", false},       {"%*f", false},        {"%.*f", false},
        {"%Lf", false},     {"%", false},        {"100%", false},       {"%1234f", false},
        {"%.1234f", false}, {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EffectValueFormat::isSingleFloatFormat(c.text), c.isFormat) << c.text;
    }
}

TEST(EffectValueFormatTest, AFormatWritesTheValue) {
    EXPECT_EQ(EffectValueFormat("%.2f%%", "test").apply(-1.89), "-1.89%");
    EXPECT_EQ(EffectValueFormat("Boost x%.1f", "test").apply(2.5), "Boost x2.5");
}

TEST(EffectValueFormatTest, AnythingElseIsShownAsWrittenWithOneLogLine) {
    for (const char* hostile : {"%s", "%n", "%f%f", "%x%p"}) {
        testsupport::LogCapture log;
        const EffectValueFormat format(hostile, "goods_param.xml: record 3");
        EXPECT_EQ(format.apply(1.5), hostile);
        ASSERT_EQ(log.lines.size(), 1u) << hostile;
        EXPECT_NE(log.lines[0].find("goods_param.xml: record 3"), std::string::npos);
    }
    testsupport::LogCapture quiet;
    EXPECT_EQ(EffectValueFormat("", "goods_param.xml: record 3").apply(1.5), "");
    EXPECT_TRUE(quiet.lines.empty());
}

TEST(EffectValueFormatTest, LongLinesAreCutAtACharacterBoundary) {
    const std::string plain(200, 'a');
    EXPECT_EQ(EffectValueFormat(plain, "test").apply(0).size(), EffectValueFormat::kMaxBytes);

    // 126 bytes, then a three-byte character that would end past 127.
    const std::string text = std::string(126, 'a') + "\xE5\x80\x8D" + "%.1f";
    const std::string line = EffectValueFormat(text, "test").apply(1.0);
    EXPECT_EQ(line, std::string(126, 'a'));

    // A wide field of a checked format is formatted whole, then shortened.
    EXPECT_EQ(EffectValueFormat("%999.1f", "test").apply(1.0).size(), EffectValueFormat::kMaxBytes);
    EXPECT_EQ(shortenUtf8("\xE7\x8C\xAB\xE7\x8C\xAB", 4), "\xE7\x8C\xAB");
}

} // namespace
