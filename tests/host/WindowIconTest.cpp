// The window has an icon of its own: the game's, from the built content.

#include "host/WindowIcon.h"

#include "support/DataDir.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowIconTest, TheContentHoldsASquareIconTheWindowCanShow) {
    const host::SurfacePtr icon = host::loadWindowIcon(testsupport::dataDir() + "/" + host::kWindowIconFile);
    // Fatal on failure, because the lines below read through the pointer.
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->w, icon->h);
    EXPECT_GE(icon->w, 64) << "large enough for the task bar of a high-density screen";
}

// A file that cannot be read gives an empty pointer, so the caller can go on without an icon. The
// one log line has to name the path that was tried.
TEST(WindowIconTest, AMissingIconIsOneWarningAndNoIcon) {
    testsupport::LogCapture log;
    EXPECT_FALSE(host::loadWindowIcon("/nonexistent/window_icon.png"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("window icon: cannot read /nonexistent/window_icon.png"), std::string::npos);
}

} // namespace
