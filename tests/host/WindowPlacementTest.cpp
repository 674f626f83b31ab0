/*
 * Checks where the window opens: a default computed from the usable area of a screen, and a saved
 * place read back from a small text file. A saved place is used only if the file is well formed
 * and the window would be reachable on one of the present displays. In every other case the reader
 * returns nothing, and the log shows whether the file was bad or the place merely lost.
 */
#include "host/WindowPlacement.h"

#include "support/TempDir.h"

#include "engine/base/FileIO.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

namespace {

using host::ScreenRect;

TEST(WindowPlacementTest, TheFirstWindowIsAPortraitThatFitsTheUsableAreaWithItsTitleBar) {
    // A 1366x768 laptop under a 32-point panel, a 1080p desktop, a tall
    // narrow display, a second display to the right of the first.
    for (const ScreenRect usable : {ScreenRect{0, 32, 1366, 736}, ScreenRect{0, 0, 1920, 1040},
                                    ScreenRect{0, 0, 300, 1000}, ScreenRect{1920, 0, 1280, 1024}}) {
        const auto placed = host::fitToScreen(usable).frame;
        SCOPED_TRACE(std::to_string(usable.w) + "x" + std::to_string(usable.h));
        // The tolerance is there because width and height are whole numbers. On the display 300
        // wide, the width sets the limit, and the height follows as about 533.
        EXPECT_NEAR(static_cast<double>(placed.w) / placed.h, 9.0 / 16.0, 0.01);
        EXPECT_GE(placed.x, usable.x);
        EXPECT_LE(placed.x + placed.w, usable.x + usable.w);
        EXPECT_GE(placed.y, usable.y) << "the title bar is on the screen";
        // The title bar comes on top of the frame's height, so both together must end above the
        // lower edge.
        EXPECT_LE(placed.y + host::kTitleBarAllowance + placed.h, usable.y + usable.h);
    }
    // Of the 736 usable points, 40 are left over for the title bar.
    EXPECT_EQ(host::fitToScreen({0, 32, 1366, 736}).frame.h, 696) << "as tall as it can be";
}

// Gives each test an empty directory for the placement file and a single display of 1920 by 1040.
class SavedPlacementTest : public ::testing::Test {
protected:
    std::string file() const { return dir.file(host::kWindowPlacementFileName); }
    testsupport::TempDir dir;
    const std::vector<ScreenRect> displays{{0, 0, 1920, 1040}};
};

TEST_F(SavedPlacementTest, TheWindowComesBackWhereItWas) {
    {
        int lines = 0;
        // Counts lines of every level, so even an information line would fail the test. The sink
        // refers to a local variable and is taken off before that variable goes out of scope.
        engine::setLogSink([&lines](engine::LogLevel, std::string_view) { ++lines; });
        EXPECT_FALSE(host::readWindowPlacement(file(), displays)) << "nothing saved yet";
        engine::setLogSink(nullptr);
        EXPECT_EQ(lines, 0) << "the first run is no error";
    }
    ASSERT_TRUE(host::writeWindowPlacement(file(), {300, 120, 600, 900}));
    const auto placement = host::readWindowPlacement(file(), displays);
    ASSERT_TRUE(placement);
    EXPECT_TRUE(placement->hasPosition);
    EXPECT_EQ(placement->frame.x, 300);
    EXPECT_EQ(placement->frame.y, 120);
    EXPECT_EQ(placement->frame.w, 600);
    EXPECT_EQ(placement->frame.h, 900);
}

TEST_F(SavedPlacementTest, ABadOrLostPlaceFallsBackToTheDefault) {
    struct Case {
        const char* text;
        const char* warning; // empty: no warning, only an information line
    };
    // The first four texts are bad in themselves: too few numbers, too many, words, and a width of
    // 20. The last three are well formed but lie out of reach on a display that spans 0 to 1920
    // and 0 to 1040, so they are no fault of the file.
    const Case cases[] = {
        {"300 120 600\n", "not \"X Y WIDTH HEIGHT\""},
        {"300 120 600 900 7\n", "not \"X Y WIDTH HEIGHT\""},
        {"left top wide tall\n", "not \"X Y WIDTH HEIGHT\""},
        {"300 120 20 900\n", "is no size to open"},
        {"5000 120 600 900\n", ""},  // a display that was unplugged
        {"300 -30 600 900\n", ""},   // title bar above the top
        {"300 1030 600 900\n", ""},  // title bar below the bottom
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(engine::writeFileAtomically(file(), c.text));
        std::vector<std::string> warnings;
        engine::setLogSink([&warnings](engine::LogLevel level, std::string_view line) {
            // Only warnings are collected, so the information line for a lost place does not
            // count.
            if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
        });
        EXPECT_FALSE(host::readWindowPlacement(file(), displays));
        engine::setLogSink(nullptr);
        if (*c.warning) {
            ASSERT_EQ(warnings.size(), 1u);
            // The warning names the file and the line in it, in the same form as a script error.
            EXPECT_NE(warnings[0].find(file() + ":1: "), std::string::npos) << warnings[0];
            EXPECT_NE(warnings[0].find(c.warning), std::string::npos) << warnings[0];
        } else {
            EXPECT_TRUE(warnings.empty());
        }
    }
}

} // namespace
