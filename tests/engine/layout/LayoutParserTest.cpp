/*
 * Feeds layout text straight to the parser, without files or nodes, and checks the document it
 * returns or the message it logs. One test reads a well-formed text and walks the resulting tree
 * and timeline. The others expect no document and exactly one log line, which must give the file
 * name passed in and the line of the mistake.
 */
#include "engine/layout/LayoutParser.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

TEST(LayoutParserTest, IndentationBuildsTheTreeAndQuotesKeepTheirText) {
    const char* text = R"(# a dialog
node root size=720,1280
  sprite bg image=image/bg.png   # the back
  button button_back normal=b.png
    text caption string="Ver. %s # \"x\"\nnext" fontSize=28
  node empty
timeline fps=30
  animation in 0 10
  track caption
    key 0 opacity=0 ease=sineOut
    key 10 opacity=255
    event 5 cry
)";
    auto doc = engine::parseLayout(text, "cs/ja/test.csb");
    ASSERT_TRUE(doc);
    const auto& root = doc->root;
    EXPECT_EQ(root.name, "root");
    ASSERT_EQ(root.children.size(), 3u);
    EXPECT_EQ(root.children[0].kind, "sprite");
    EXPECT_EQ(*root.children[0].find("image"), "image/bg.png");
    EXPECT_EQ(root.children[0].line, 3);
    ASSERT_EQ(root.children[1].children.size(), 1u);
    // Inside quotes "#" is text and \" and \n are escapes, while the "#" after the bg line's
    // picture starts a comment.
    EXPECT_EQ(*root.children[1].children[0].find("string"), "Ver. %s # \"x\"\nnext");
    EXPECT_EQ(root.children[2].name, "empty");
    ASSERT_TRUE(doc->timeline);
    EXPECT_FLOAT_EQ(doc->timeline->fps, 30);
    EXPECT_EQ(doc->timeline->duration, 10);
    ASSERT_EQ(doc->timeline->tracks.size(), 1u);
    const auto& track = doc->timeline->tracks[0];
    ASSERT_EQ(track.keys.size(), 2u);
    EXPECT_EQ(track.keys[0].easing, "sineOut");
    // `ease` goes into the key's easing and is not counted as a value, so only opacity is left.
    EXPECT_EQ(track.keys[0].values.size(), 1u);
    ASSERT_EQ(track.events.size(), 1u);
    EXPECT_EQ(track.events[0].name, "cry");
}

TEST(LayoutParserTest, MalformedFilesNameTheFileLineAndNode) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"node root\n  sprit bg\n", "f.csb:2: unknown node kind \"sprit\""},
        {"node root\n\tsprite bg\n", "f.csb:2: indent with spaces"},
        {"node root\n  sprite bg image=\"a.png\n", "f.csb:2: unterminated string"},
        {"node root\n  sprite bg scale=1 scale=2\n", "f.csb:2: node \"bg\": property \"scale\" given twice"},
        {"node root\n  sprite bg stray\n", "f.csb:2: node \"bg\": \"stray\" is not key=value"},
        {"node root\nnode second\n", "f.csb:2: node \"second\": a second root"},
        {"node root\ntimeline\n  key 0 opacity=1\n", "f.csb:3: key outside a track"},
        {"node root\ntimeline\n  animation in 5 2\n", "f.csb:3: animation NAME FIRST LAST"},
        {"node root\ntimeline\n  track arm\n    key x opacity=1\n", "f.csb:4: node \"arm\": key needs a frame"},
        {"node root\ntimeline fps=0\n", "f.csb:2: timeline takes fps"},
        {"# nothing\n", "f.csb:2: no root node"},
        // Numbers that would hang the player or overflow a conversion.
        {"node root\ntimeline fps=inf\n", "f.csb:2: timeline takes fps=F (1 to 240)"},
        {"node root\ntimeline fps=nan\n", "f.csb:2: timeline takes fps"},
        {"node root\ntimeline fps=1e30\n", "f.csb:2: timeline takes fps"},
        {"node root\ntimeline fps=241\n", "f.csb:2: timeline takes fps"},
        {"node root\ntimeline\n  animation in 0 2147483647\n", "f.csb:3: animation NAME FIRST LAST"},
    };
    for (const Case& c : cases) {
        testsupport::LogCapture log;
        EXPECT_FALSE(engine::parseLayout(c.text, "f.csb")) << c.text;
        // Exactly one line means that the parser stops at the first mistake or keeps quiet about
        // what follows from it. The check must be fatal, since lines[0] is read next.
        ASSERT_EQ(log.lines.size(), 1u) << c.text;
        EXPECT_NE(log.lines[0].find(c.message), std::string::npos) << log.lines[0];
    }
}

TEST(LayoutParserTest, NestingIsBoundedWithOneLine) {
    std::string deep = "node n0\n";
    for (std::size_t depth = 1; depth <= 6000; ++depth) deep += std::string(depth, ' ') + "node n" + std::to_string(depth) + "\n";
    testsupport::LogCapture log;
    EXPECT_FALSE(engine::parseLayout(deep, "deep.csb"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("deep.csb:65: node \"n64\": nodes nest deeper than 64 levels"), std::string::npos)
        << log.lines[0];

    std::string fits = "node n0\n";
    // Depths 0 to kMaxLayoutDepth - 1 give exactly the allowed number of levels, so this pins the
    // bound from the inside.
    for (std::size_t depth = 1; depth < engine::kMaxLayoutDepth; ++depth) fits += std::string(depth, ' ') + "node n\n";
    EXPECT_TRUE(engine::parseLayout(fits, "fits.csb"));
}

} // namespace
