#include "engine/base/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The JSON escaper's table (JsonWriterTest) covers which bytes are kept; this
// one covers the code points they decode to and the U+FFFD of the others.
TEST(Utf8Test, DecodesWellFormedSequencesAndReplacesEachMalformedByte) {
    struct Case {
        const char* what;
        std::string text;
        std::u32string decoded;
    };
    const Case cases[] = {
        {"ascii", "cat", U"cat"},
        {"2-byte", "\xc3\xa9", U"\u00e9"},
        {"3-byte", "\xe7\x8c\xab", U"\u732b"},
        {"4-byte", "\xf0\x9f\x90\x88", U"\U0001f408"},
        {"highest code point", "\xf4\x8f\xbf\xbf", U"\U0010ffff"},
        {"truncated at the end", "a\xe3\x81", U"a\ufffd\ufffd"},
        {"stray continuation byte", "\x80z", U"\ufffdz"},
        {"overlong slash", "\xc0\xaf", U"\ufffd\ufffd"},
        {"overlong 3-byte", "\xe0\x80\xaf", U"\ufffd\ufffd\ufffd"},
        {"surrogate", "\xed\xa0\x80", U"\ufffd\ufffd\ufffd"},
        {"past U+10FFFF", "\xf4\x90\x80\x80", U"\ufffd\ufffd\ufffd\ufffd"},
        {"never a lead byte", "\xff\xe7\x8c\xab", U"\ufffd\u732b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::decodeUtf8(c.text), c.decoded) << c.what;
    }
}

} // namespace
