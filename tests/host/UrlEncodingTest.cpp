/*
 * Checks how text is escaped for use in a web address, and that the share pages escape both the
 * message and the link they carry.
 */
#include "host/DesktopShare.h"
#include "host/UrlEncoding.h"

#include <gtest/gtest.h>

namespace {

TEST(UrlEncodingTest, PercentEncodingKeepsOnlyUnreservedCharacters) {
    struct Case {
        const char* text;
        const char* encoded;
    };
    // Escaping works on bytes, so one character of three UTF-8 bytes becomes three escapes. A
    // space becomes %20, not a plus sign.
    for (const Case& c : {Case{"Az09-._~", "Az09-._~"}, Case{"a b&c=d#e?f/g", "a%20b%26c%3Dd%23e%3Ff%2Fg"},
                          Case{"1,234 hairballs!", "1%2C234%20hairballs%21"},
                          Case{"\xe7\x8c\xab", "%E7%8C%AB"}, Case{"$(rm -rf ~);'\"", "%24%28rm%20-rf%20~%29%3B%27%22"},
                          Case{"100%", "100%25"}}) {
        EXPECT_EQ(host::percentEncode(c.text), c.encoded) << c.text;
    }
}

TEST(UrlEncodingTest, SharePagesCarryTextAndUrlPercentEncoded) {
    EXPECT_EQ(host::sharePageUrl("twitter", "I have 1,000 & more", "https://example.org/a?b=c"),
              "https://twitter.com/intent/tweet?text=I%20have%201%2C000%20%26%20more"
              "&url=https%3A%2F%2Fexample.org%2Fa%3Fb%3Dc");
    EXPECT_EQ(host::sharePageUrl("facebook", "hi", "https://example.org"),
              "https://www.facebook.com/sharer/sharer.php?u=https%3A%2F%2Fexample.org&quote=hi");
    // An unknown service gives no address at all.
    EXPECT_FALSE(host::sharePageUrl("myspace", "hi", "u"));
}

} // namespace
