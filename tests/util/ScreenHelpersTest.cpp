/*
 * Tests three screen helpers: the modal layer that holds back touches and answers the back button,
 * the points of the visible rectangle, and the list layer that turns items into buttons. Most
 * tests build a small scene, hand it to the shared Director and tick once with no time passing, so
 * that the scene is running before they touch it. The fixture resets the Director and sets a view
 * of 720 by 1280 before each test.
 */
#include "util/ListViewLayer.h"
#include "util/ModalLayer.h"
#include "util/VisibleRect.h"

#include "engine/render/RenderTestSupport.h"
#include "support/LoadedContent.h"
#include "support/TempDir.h"
#include "support/Touches.h"

#include "engine/base/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class ScreenHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        director().reset();
        director().setDesignResolutionSize(720, 1280);
        director().setFrameSize(720, 1280);
    }
    void TearDown() override { testsupport::forgetContentAndFolders(); }
    static engine::Director& director() { return engine::Director::instance(); }

    // A node with its own touch listener that records what it hears.
    engine::RefPtr<engine::Node> listeningNode(std::vector<std::string>& heard, const std::string& name) {
        // The listener takes a touch wherever it lands, so the node needs no size. It also
        // swallows the touch, so one tap adds one name at most, that of the listener asked first.
        auto node = engine::Node::create();
        auto listener = engine::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        // Refers to the caller's list but copies the name, because the listener runs after this
        // function has returned. The list must outlive the node.
        listener->onTouchBegan = [&heard, name](engine::Touch*, engine::Event*) {
            heard.push_back(name);
            return true;
        };
        director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, node.get());
        return node;
    }
    // Taps the middle of the 720 by 1280 view.
    static void touch(int id) { testsupport::tapAt({360, 640}, id); }
};

TEST_F(ScreenHelpersTest, AModalLayerKeepsTouchesFromWhatLiesBeneath) {
    std::vector<std::string> heard;
    auto scene = engine::Scene::create();
    scene->addChild(listeningNode(heard, "beneath"));
    auto modal = engine::createWithInit<util::ModalLayer>();
    ASSERT_TRUE(modal);
    modal->addChild(listeningNode(heard, "modal's own button"));
    scene->addChild(modal);
    director().runWithScene(scene);
    director().tick(0);

    touch(0);
    EXPECT_EQ(heard, std::vector<std::string>{"modal's own button"});

    // Without its child, the modal layer has no recording listener left. A count that stays at 1
    // shows that the touch did not fall through to the node beneath.
    modal->getChildren()[0]->removeFromParent();
    touch(1);
    EXPECT_EQ(heard.size(), 1u) << "the modal layer itself takes it";

    modal->removeFromParent();
    touch(2);
    EXPECT_EQ(heard.back(), "beneath") << "gone from the scene, it blocks nothing";
}

// A dialog that asks a question: the back button is its "no".
class QuestionDialog : public util::ModalLayer {
public:
    // Counts the calls, so a test can tell that one press asks once and that a removed dialog is
    // not asked again.
    int answeredNo = 0;

protected:
    // Returning true marks the press as taken. The plain modal layer removes itself on a press;
    // this one stays until someone removes it.
    bool onBackButton() override {
        ++answeredNo;
        return true;
    }
};

TEST_F(ScreenHelpersTest, TheBackButtonClosesTheDialogOnTopFirst) {
    auto scene = engine::Scene::create();
    director().runWithScene(scene);
    director().tick(0);
    auto& back = engine::BackButton::instance();
    EXPECT_FALSE(back.press()) << "no dialog: the home screen ignores it";

    auto first = engine::createWithInit<util::ModalLayer>();
    auto second = engine::createWithInit<util::ModalLayer>();
    // The dialog added last lies on top and is the first to get the press.
    scene->addChild(first);
    scene->addChild(second);
    EXPECT_TRUE(back.press());
    EXPECT_EQ(second->getParent(), nullptr) << "the one on top went";
    EXPECT_EQ(first->getParent(), scene.get());
    EXPECT_TRUE(back.press());
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_FALSE(back.press());

    auto question = engine::createWithInit<QuestionDialog>();
    scene->addChild(question);
    EXPECT_TRUE(back.press());
    EXPECT_EQ(question->answeredNo, 1);
    EXPECT_EQ(question->getParent(), scene.get()) << "it closes its own way";
    question->removeFromParent();
    EXPECT_FALSE(back.press()) << "a closed dialog hears no more";
    EXPECT_EQ(question->answeredNo, 1);
}

// The origin is the bottom left corner and y grows upwards, so the left top of a 720 by 1280 view
// is (0, 1280).
TEST_F(ScreenHelpersTest, VisibleRectFollowsTheView) {
    EXPECT_EQ(util::VisibleRect::center(), engine::Vec2(360, 640));
    EXPECT_EQ(util::VisibleRect::leftTop(), engine::Vec2(0, 1280));
    EXPECT_EQ(util::VisibleRect::rightBottom(), engine::Vec2(720, 0));
    EXPECT_EQ(util::VisibleRect::left(), engine::Vec2(0, 640));
    EXPECT_EQ(util::VisibleRect::top(), engine::Vec2(360, 1280));
    // Turning the view on its side shows that the points are worked out at each call and not kept
    // from the first one.
    director().setDesignResolutionSize(1280, 720);
    EXPECT_EQ(util::VisibleRect::center(), engine::Vec2(640, 360));
    EXPECT_EQ(util::VisibleRect::right(), engine::Vec2(1280, 360));
    EXPECT_EQ(util::VisibleRect::bottom(), engine::Vec2(640, 0));
}

TEST_F(ScreenHelpersTest, AListViewLayerBuildsOneButtonPerItemOnFirstEntry) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir.path() / "system");
    // The three button images come from a temporary folder, which is made the sole search path
    // below, so the test needs none of the game's own content.
    for (const char* name : {"button_normal.png", "button_pressed.png", "button_disabled.png"}) {
        ASSERT_TRUE(rendertest::writeSolidPng(dir.file(std::string("system/") + name), 16, 16, {200, 200, 200, 255}));
    }
    engine::FileUtils::instance().setSearchPaths({dir.path().string()});

    std::vector<std::string> ran;
    auto list = util::ListViewLayer::create();
    list->addListItem({"LogoScene", [&ran] { ran.push_back("logo"); }});
    // An item without a function still gets its button, and releasing it must do nothing.
    list->addListItem({"Nothing", nullptr});
    list->addListItem({"GameScene", [&ran] { ran.push_back("game"); }});
    EXPECT_EQ(list->getButton(0), nullptr) << "not built before it enters";

    auto scene = engine::Scene::create();
    scene->addChild(list);
    director().runWithScene(scene);
    director().tick(0);

    ASSERT_NE(list->getButton(2), nullptr);
    // Three items give the indices 0 to 2; an index past the end gives null.
    EXPECT_EQ(list->getButton(3), nullptr);
    EXPECT_EQ(list->getButton(0)->getTitleText(), "LogoScene");
    // The size is the list's own and does not follow the 16 by 16 images.
    EXPECT_EQ(list->getButton(1)->getContentSize(), engine::Size(560, 64));

    // Calls the handler directly, so neither the place of a touch nor the state of the button
    // plays a part.
    for (auto type : {engine::TouchEventType::Began, engine::TouchEventType::Moved, engine::TouchEventType::Canceled}) {
        list->buttonTouchEvent(list->getButton(2), type);
    }
    EXPECT_TRUE(ran.empty()) << "only a release acts";
    // Released in the order 2, 1, 0. The middle item has nothing to run, which leaves "game" and
    // then "logo".
    list->buttonTouchEvent(list->getButton(2), engine::TouchEventType::Ended);
    list->buttonTouchEvent(list->getButton(1), engine::TouchEventType::Ended);
    list->buttonTouchEvent(list->getButton(0), engine::TouchEventType::Ended);
    EXPECT_EQ(ran, (std::vector<std::string>{"game", "logo"}));
}

} // namespace
