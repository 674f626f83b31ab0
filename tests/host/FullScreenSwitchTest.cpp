// F11 and back: the window is again what it was, maximised or where it stood.

#include "host/FullScreenSwitch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using host::FullScreenSwitch;
using host::ScreenRect;

// A window as the desktop keeps it: full screen covers the screen.
class FakeWindow : public FullScreenSwitch::Window {
public:
    bool isFullScreen() const override { return full; }
    bool isMaximised() const override { return maximised && !full; }
    ScreenRect frame() const override { return full ? ScreenRect{0, 0, 1920, 1080} : shown; }
    bool setFullScreen(bool on) override {
        if (refuses) return false;
        full = on;
        return true;
    }
    void maximise() override {
        maximised = true;
        shown = {0, 0, 1920, 1040};
    }
    void setFrame(const ScreenRect& frame) override {
        maximised = false;
        shown = frame;
    }

    bool full = false;
    bool maximised = false;
    bool refuses = false;
    ScreenRect shown{100, 80, 450, 800};
};

bool same(const ScreenRect& a, const ScreenRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

TEST(FullScreenSwitchTest, LeavingFullScreenGivesBackTheMaximisedStateOrTheFrame) {
    struct Case {
        const char* name;
        bool maximised;
    };
    for (const Case& c : {Case{"a maximised window", true}, Case{"a window of its own size", false}}) {
        SCOPED_TRACE(c.name);
        FakeWindow window;
        if (c.maximised) window.maximise();
        const ScreenRect before = window.frame();
        FullScreenSwitch f11(window);
        f11.toggle();
        ASSERT_TRUE(window.full);
        // Kept for the next start while full screen: its own frame only.
        EXPECT_EQ(f11.frameToKeep().has_value(), !c.maximised);
        f11.toggle();
        EXPECT_FALSE(window.full);
        EXPECT_EQ(window.isMaximised(), c.maximised);
        EXPECT_TRUE(same(window.frame(), before));
        EXPECT_FALSE(f11.frameToKeep());
    }
}

TEST(FullScreenSwitchTest, ARefusedSwitchChangesNothing) {
    FakeWindow window;
    FullScreenSwitch f11(window);
    window.refuses = true;
    f11.toggle();
    EXPECT_FALSE(window.full);
    EXPECT_FALSE(f11.isFullScreen());
}

} // namespace
