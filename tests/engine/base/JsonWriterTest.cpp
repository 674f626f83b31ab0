#include "engine/base/JsonWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

namespace {

TEST(JsonQuoteTest, KeepsValidUtf8AndEscapesEverythingElse) {
    struct Case {
        const char* what;
        std::string text;
        std::string quoted;
    };
    const Case cases[] = {
        {"ascii", "720x1280 Home", "\"720x1280 Home\""},
        {"empty", "", "\"\""},
        {"quote and backslash", "say \"hi\"\\", "\"say \\\"hi\\\"\\\\\""},
        {"short escapes", "a\nb\tc\rd", "\"a\\nb\\tc\\rd\""},
        {"other control characters", std::string("\x01\x1f\x7f", 3), "\"\\u0001\\u001f\\u007f\""},
        {"nul", std::string("a\0b", 3), "\"a\\u0000b\""},
        {"2-byte", "\xc3\xa9t\xc3\xa9", "\"\xc3\xa9t\xc3\xa9\""},                  // été
        {"3-byte", "\xe7\x8c\xab", "\"\xe7\x8c\xab\""},                            // 猫
        {"4-byte", "\xf0\x9f\x90\x88", "\"\xf0\x9f\x90\x88\""},                    // U+1F408
        {"highest code point", "\xf4\x8f\xbf\xbf", "\"\xf4\x8f\xbf\xbf\""},        // U+10FFFF
        {"stray continuation byte", "a\x80z", "\"a\\u0080z\""},
        {"byte that never starts a sequence", "\xff\xfe", "\"\\u00ff\\u00fe\""},
        {"truncated 2-byte at the end", "a\xc3", "\"a\\u00c3\""},
        {"truncated 3-byte before ascii", "\xe7\x8c" "a", "\"\\u00e7\\u008ca\""},
        {"truncated 4-byte", "\xf0\x9f\x90", "\"\\u00f0\\u009f\\u0090\""},
        {"overlong 2-byte slash", "\xc0\xaf", "\"\\u00c0\\u00af\""},
        {"overlong 3-byte", "\xe0\x80\xaf", "\"\\u00e0\\u0080\\u00af\""},
        {"overlong 4-byte", "\xf0\x80\x80\xaf", "\"\\u00f0\\u0080\\u0080\\u00af\""},
        {"surrogate", "\xed\xa0\x80", "\"\\u00ed\\u00a0\\u0080\""},
        {"above U+10FFFF", "\xf4\x90\x80\x80", "\"\\u00f4\\u0090\\u0080\\u0080\""},
        {"valid after invalid", "\xff\xe7\x8c\xab", "\"\\u00ff\xe7\x8c\xab\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::jsonQuote(c.text), c.quoted) << c.what;
    }
}

TEST(JsonWriterTest, WritesIndentedMembersArraysAndNumbers) {
    std::ostringstream out;
    engine::JsonWriter json(out);
    json.beginObject();
    // The stray 80 after a valid character shows that member values get the same escaping as
    // jsonQuote.
    json.string("name", "\xe7\x8c\xab\x80");
    json.integer("level", -3);
    json.number("time", 0.1);
    // JSON has no number form for NaN or infinity, so these two are expected as quoted strings.
    json.number("bad", std::numeric_limits<double>::quiet_NaN());
    json.number("far", -std::numeric_limits<double>::infinity());
    // Inside an object a nested value needs key() first; the array's own elements follow without
    // keys.
    json.key("list");
    json.beginArray();
    json.boolean(true);
    json.null();
    json.endArray();
    json.key("none");
    json.beginObject();
    json.endObject();
    json.endObject();
    EXPECT_EQ(out.str(),
              "{\n"
              "  \"name\": \"\xe7\x8c\xab\\u0080\",\n"
              "  \"level\": -3,\n"
              "  \"time\": 0.1,\n"
              "  \"bad\": \"nan\",\n"
              "  \"far\": \"-inf\",\n"
              "  \"list\": [\n"
              "    true,\n"
              "    null\n"
              "  ],\n"
              "  \"none\": {}\n"
              "}\n");
}

} // namespace
