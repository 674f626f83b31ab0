// The open and close of every full screen, with the layout as its only faded
// root (record sheet, diary, how-to, ...) or with a second root fading
// beside it (the rearranging screen's room preview).
#include "ScreenFixture.h"

#include "ui/SecondaryScreen.h"

#include "engine/core/BackButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"

#include <string>
#include <vector>

namespace uitest {
namespace {

// A small screen built on the credits layout, with a chosen number of plain nodes placed before
// the layout as further faded roots. Its back button closes it and a second button counts its
// presses, which lets the test see whether buttons still act while the screen closes.
class FadingScreen : public ui::SecondaryScreen {
public:
    static engine::RefPtr<FadingScreen> create(int rootsBeforeLayout) {
        return engine::createWithInit<FadingScreen>(rootsBeforeLayout);
    }
    using SecondaryScreen::init;
    // Fails when the base init or the layout fails. The using declaration above keeps the base's
    // init() visible, which this overload would otherwise hide.
    bool init(int rootsBeforeLayout) {
        if (!SecondaryScreen::init()) return false;
        for (int i = 0; i < rootsBeforeLayout; ++i) {
            const engine::RefPtr<engine::Node> root = engine::Node::create();
            addChild(root);
            // An extra root has to be registered to fade with the screen. The layout gets no such
            // call here, yet the test expects it to fade as well.
            fadeWithScreen(root.get());
            roots.push_back(root.get());
        }
        engine::Node* layout = loadLanguageLayout("credit_layer.csb");
        if (layout == nullptr) return false;
        roots.push_back(layout);
        back = dynamic_cast<engine::Widget*>(layout->getChildByName("button_back"));
        // Both buttons are wired through the same router, and the test relies on it: once the
        // screen is closing, a press on a routed button must not run its action.
        buttons_.route(back, [this] { close(); });
        // A button of the screen's own, as the record sheet's share buttons.
        const engine::RefPtr<engine::Button> button = engine::Button::create();
        button->setContentSize({120, 80});
        button->setPosition({300, 600});
        layout->addChild(button);
        own = button.get();
        buttons_.route(own, [this] { ++ownPresses; });
        return true;
    }

    // Plain pointers in the order the roots were added, the layout last. The node tree owns the
    // nodes, so these are valid only while the tree holds them.
    std::vector<engine::Node*> roots;
    engine::Widget* back = nullptr;
    engine::Widget* own = nullptr;
    int ownPresses = 0;
};

struct Seen {
    std::vector<int> opacities;
    float scale = 0.0f;
};

// Copies the opacities and scale of this moment, so the state at closing can still be compared
// after the screen has moved on.
Seen seen(const FadingScreen& screen) {
    Seen now{{}, screen.getScale()};
    for (const engine::Node* root : screen.roots) now.opacities.push_back(root->getOpacity());
    return now;
}

class SecondaryScreenTest : public ScreenTest {};

TEST_F(SecondaryScreenTest, EveryFadedRootComesAndGoesWithTheLayer) {
    struct Case {
        const char* what;
        int rootsBeforeLayout;
    };
    for (const Case& c : {Case{"the layout alone", 0}, Case{"a preview below the layout", 1}}) {
        SCOPED_TRACE(c.what);
        const auto screen = FadingScreen::create(c.rootsBeforeLayout);
        ASSERT_TRUE(screen);
        ASSERT_TRUE(screen->back);
        const std::size_t rootCount = static_cast<std::size_t>(c.rootsBeforeLayout) + 1;
        std::vector<Seen> atClose;
        // The screen is captured by reference, so the callback stored in it adds no owner and
        // makes no cycle. It records the state at the instant the close action runs.
        screen->setCloseCallback([&] { atClose.push_back(seen(*screen)); });
        scene->addChild(screen);

        // No frame has run yet: the screen must start fully transparent and at 0.9 scale as soon
        // as it is added, or it would flash at full strength first.
        EXPECT_EQ(seen(*screen).opacities, std::vector<int>(rootCount, 0));
        EXPECT_FLOAT_EQ(screen->getScale(), 0.9f);
        // Three frames fall inside the fade, so each opacity must lie strictly between 0 and 255.
        // Another 0.1 s takes it past the end, where opacity is 255 and scale 1.
        run(3 * kFrame);
        for (const int opacity : seen(*screen).opacities) {
            EXPECT_GT(opacity, 0);
            EXPECT_LT(opacity, 255);
        }
        run(0.1);
        EXPECT_EQ(seen(*screen).opacities, std::vector<int>(rootCount, 255));
        EXPECT_FLOAT_EQ(screen->getScale(), 1.0f);

        ASSERT_TRUE(press(screen->own));
        EXPECT_EQ(screen->ownPresses, 1);

        // Counted after the press on the screen's own button, so the difference at the end covers
        // the closing alone.
        const std::size_t tapsBefore = static_cast<std::size_t>(effectsPlayed("tap.wav"));
        ASSERT_TRUE(press(screen->back));
        EXPECT_TRUE(screen->isClosing());
        // The result of the press is ignored on purpose; what matters is that the count stays at
        // 1.
        press(screen->own);
        EXPECT_EQ(screen->ownPresses, 1) << "a button of a closing screen does nothing";
        EXPECT_TRUE(engine::BackButton::instance().press()) << "Escape while it closes is taken, not passed on";
        // Five frames are still within the closing fade, so the screen must be in the scene and
        // its close action not yet run. The next 0.1 s finishes both.
        run(5 * kFrame);
        EXPECT_TRUE(atClose.empty()) << "not before the fade has ended";
        EXPECT_EQ(screen->getParent(), scene.get());
        run(0.1);
        ASSERT_EQ(atClose.size(), 1u) << "closing twice runs the close action once";
        // The snapshot comes from inside the callback, which shows that the close action runs
        // after the fade has reached 0 and not merely at some time before removal.
        EXPECT_EQ(atClose[0].opacities, std::vector<int>(rootCount, 0)) << "every root has faded out";
        EXPECT_FLOAT_EQ(atClose[0].scale, 0.9f);
        EXPECT_EQ(screen->getParent(), nullptr);
        // One tap sound for the back button; the press on the other button and the Escape during
        // closing add none.
        EXPECT_EQ(static_cast<std::size_t>(effectsPlayed("tap.wav")), tapsBefore + 1);
    }
}

} // namespace
} // namespace uitest
