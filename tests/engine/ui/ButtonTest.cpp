/*
 * Sends touches to buttons and a panel in a test scene and checks which events reach the listener
 * and what state the widget ends in. The fixture writes two plain pictures into a temporary
 * folder, makes that the search path and puts a button with a recording listener into the scene.
 * Tests clear the recorded events between gestures, so that each comparison sees one gesture
 * alone. Zoom, replaced images and clones are checked on the same button.
 */
#include "engine/base/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

#include "UiTestScene.h"
#include "support/LoadedPictures.h"
#include "support/TempDir.h"
#include "support/TestPictures.h"

#include <vector>

namespace {

using engine::TouchEventType;

// The colour is the same for all files, so tests tell the pictures apart by size: 100 by 40 for
// on.png, 80 by 30 for off.png.
bool writePng(const std::string& path, int w, int h) {
    return testsupport::writeSolidPng(path, w, h, {200, 100, 50, 255});
}

class ButtonTest : public uitest::SceneTest {
protected:
    void SetUp() override {
        // Comes first because the button is added to the scene further down.
        SceneTest::SetUp();
        engine::FileUtils::instance().setSearchPaths({dir.path().string() + "/"});
        ASSERT_TRUE(writePng(dir.file("on.png"), 100, 40));
        ASSERT_TRUE(writePng(dir.file("off.png"), 80, 30));
        button = engine::Button::create("on.png", "on.png", "off.png");
        ASSERT_TRUE(button);
        button->setPosition(200, 200);  // covers 150..250 x 180..220
        button->addTouchEventListener([this](engine::Widget*, TouchEventType t) { events.push_back(t); });
        scene->addChild(button);
        frames(1);
    }
    void TearDown() override {
        // The scene is taken down before the loaded pictures and search folders are forgotten, so
        // they do not carry over into the next test.
        SceneTest::TearDown();
        testsupport::forgetPicturesAndFolders();
    }

    testsupport::TempDir dir;
    engine::RefPtr<engine::Button> button;
    std::vector<TouchEventType> events;
};

TEST_F(ButtonTest, TouchPhasesReachTheCallback) {
    EXPECT_EQ(button->getContentSize(), (engine::Size{100, 40}));
    down(210, 205);
    EXPECT_TRUE(button->isHighlighted());
    move(215, 205);
    up(215, 205);
    EXPECT_EQ(events, (std::vector<TouchEventType>{TouchEventType::Began, TouchEventType::Moved, TouchEventType::Ended}));
    EXPECT_FALSE(button->isHighlighted());

    // Let go outside: cancelled, not ended.
    events.clear();
    down(160, 185);
    move(400, 400);
    EXPECT_FALSE(button->isHighlighted());
    up(400, 400);
    // Only the last event is checked, as the move out of the button may have been reported before
    // it.
    EXPECT_EQ(events.back(), TouchEventType::Canceled);

    events.clear();
    down(210, 205);
    cancel(210, 205);
    EXPECT_EQ(events, (std::vector<TouchEventType>{TouchEventType::Began, TouchEventType::Canceled}));

    // A touch beside the button never reaches it.
    events.clear();
    // The button ends at x = 250, so 260 is ten to the right of it.
    down(260, 205);
    up(260, 205);
    EXPECT_TRUE(events.empty());
}

TEST_F(ButtonTest, DisabledHiddenOrUntouchableButtonsTakeNoTouch) {
    struct Case {
        const char* what;
        void (*apply)(engine::Button&);
    };
    const Case cases[] = {
        {"disabled", [](engine::Button& b) { b.setEnabled(false); }},
        {"touch off", [](engine::Button& b) { b.setTouchEnabled(false); }},
        {"hidden", [](engine::Button& b) { b.setVisible(false); }},
    };
    for (const Case& c : cases) {
        // Each case gets a new button, away from the fixture's one at (200, 200), so one case's
        // setting cannot affect the next.
        auto fresh = engine::Button::create("on.png");
        fresh->setPosition(500, 500);
        bool heard = false;
        fresh->addTouchEventListener([&](engine::Widget*, TouchEventType) { heard = true; });
        scene->addChild(fresh);
        c.apply(*fresh);
        down(500, 500);
        up(500, 500);
        EXPECT_FALSE(heard) << c.what;
        // The listener refers to the local variable heard, so the button leaves the scene before
        // that variable ends.
        fresh->removeFromParent();
    }
    // A hidden parent hides the button too.
    auto parent = engine::Node::create();
    scene->addChild(parent);
    // The fixture's reference keeps the button alive between its two parents. No cleanup is asked
    // for, since the button goes on being used.
    button->removeFromParentAndCleanup(false);
    parent->addChild(button);
    parent->setVisible(false);
    events.clear();
    down(200, 200);
    EXPECT_TRUE(events.empty());
}

TEST_F(ButtonTest, EnabledBrightAndPressedZoom) {
    button->setEnabled(false);
    EXPECT_FALSE(button->isBright());
    button->setEnabled(true);
    EXPECT_TRUE(button->isBright());
    // The link runs one way: setEnabled changes brightness too, but dimming a button leaves it
    // enabled.
    button->setBright(false);
    EXPECT_TRUE(button->isEnabled());

    button->setPressedActionEnabled(true);
    // The zoom scale is added to the normal size while pressed: 1 + (-0.2) = 0.8.
    button->setZoomScale(-0.2f);
    EXPECT_FLOAT_EQ(button->getCurrentZoom(), 1);
    down(200, 200);
    EXPECT_FLOAT_EQ(button->getCurrentZoom(), 0.8f);
    up(200, 200);
    EXPECT_FLOAT_EQ(button->getCurrentZoom(), 1);

    // Replacing the images; without scale-9 the button takes the new size.
    EXPECT_TRUE(button->loadTextures("off.png", "off.png", "on.png"));
    EXPECT_EQ(button->getContentSize(), (engine::Size{80, 30}));
    // A failed load returns false and leaves the earlier picture's name in place.
    EXPECT_FALSE(button->loadTextureNormal("missing.png"));
    EXPECT_EQ(button->getNormalFile(), "off.png");
}

TEST_F(ButtonTest, TouchEnabledPanelsAreTouchAreas) {
    auto panel = engine::Panel::create();
    panel->setContentSize({50, 50});
    panel->setPosition(400, 400);
    // Becomes the sender's tag when a touch ends. The panel's tag is 7, so 0 means that no touch
    // has ended on it.
    int heard = 0;
    panel->addTouchEventListener([&](engine::Widget* sender, TouchEventType t) {
        if (t == TouchEventType::Ended) heard = sender->getTag();
    });
    panel->setTag(7);
    scene->addChild(panel);
    down(420, 420);
    up(420, 420);
    EXPECT_EQ(heard, 0);  // panels take no touch until enabled
    panel->setTouchEnabled(true);
    down(420, 420);
    up(420, 420);
    EXPECT_EQ(heard, 7);
}

TEST_F(ButtonTest, ClonesCopyLookTitleAndChildren) {
    button->setTitleText("OK");
    button->setTag(3);
    button->setName("model");
    auto caption = engine::Text::create("child", engine::Label::kDefaultFont, 20);
    caption->setName("caption");
    button->addChild(caption);
    // The clone has to be a Button itself; the cast gives null for any other type, and the
    // assertion stops the test there.
    auto copy = engine::dynamicRefCast<engine::Button>(button->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getTitleText(), "OK");
    EXPECT_EQ(copy->getTag(), 3);
    EXPECT_EQ(copy->getName(), "model");
    EXPECT_EQ(copy->getNormalFile(), "on.png");
    EXPECT_EQ(copy->getContentSize(), button->getContentSize());
    // Finding the child by name shows that names are copied for children as well as for the
    // button.
    auto* copiedCaption = dynamic_cast<engine::Text*>(copy->getChildByName("caption"));
    ASSERT_NE(copiedCaption, nullptr);
    EXPECT_EQ(copiedCaption->getString(), "child");
}

} // namespace
