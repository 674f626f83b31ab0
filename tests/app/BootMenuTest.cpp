/*
 * Builds the boot menu and the caption layer that leads back to it, then inspects or touches them
 * through the shared director. Tests that need a running scene hand it over and tick once, because
 * the scene change takes effect on a tick. Layers are looked up by child index and dynamic type,
 * so the order in which the scene adds them, menu first and list second, is part of what is
 * checked.
 */
#include "app/BackBootMenuLayer.h"
#include "app/BootMenuLayer.h"
#include "app/LogoImplLayer.h"

#include "AppFixture.h"

#include "support/DataDir.h"
#include "support/Touches.h"
#include "util/ListViewLayer.h"

#include "engine/base/FileUtils.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"

#include <algorithm>

namespace {

class BootMenuTest : public apptest::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        director().setDesignResolutionSize(720, 1280);
        director().setFrameSize(720, 1280);
    }
    static engine::Director& director() { return engine::Director::instance(); }
    template <class T>
    static T* childOf(engine::Scene* scene, std::size_t index) {
        // A missing scene, an index past the end and a child of another type all give null, so one
        // expectation covers the three.
        return scene && index < scene->getChildrenCount() ? dynamic_cast<T*>(scene->getChildren()[index].get())
                                                          : nullptr;
    }
};

TEST_F(BootMenuTest, TheMenuShowsTheBuildAndListsBothScenes) {
    EXPECT_EQ(BootMenuLayer::getBuildInformation(), "velune-engine 0.1.0\nmaster:eeb95d8\nrelease");
    auto scene = BootMenuLayer::createScene();
    EXPECT_NE(childOf<BootMenuLayer>(scene.get(), 0), nullptr);
    auto* list = childOf<util::ListViewLayer>(scene.get(), 1);
    ASSERT_NE(list, nullptr) << "the list lies above the menu";
}

TEST_F(BootMenuTest, TheShippedPicturesGiveTheCloseButtonAndARowPerScene) {
    engine::FileUtils::instance().setSearchPaths({testsupport::dataDir()});
    auto scene = BootMenuLayer::createScene();
    director().runWithScene(scene);
    director().tick(0);
    auto* menu = childOf<BootMenuLayer>(scene.get(), 0);
    ASSERT_NE(menu, nullptr);
    const auto& children = menu->getChildren();
    EXPECT_TRUE(std::any_of(children.begin(), children.end(),
                            [](const auto& child) { return dynamic_cast<engine::Button*>(child.get()) != nullptr; }))
        << "the close button";
    auto* list = childOf<util::ListViewLayer>(scene.get(), 1);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->getButton(0), nullptr) << "the LogoScene row";
    EXPECT_EQ(list->getButton(0)->getTitleText(), "LogoScene");
    ASSERT_NE(list->getButton(1), nullptr) << "the GameScene row";
    // The file utilities are shared by the whole process, so the path set above is taken back.
    engine::FileUtils::instance().setSearchPaths({});
}

TEST_F(BootMenuTest, TheCaptionLeadsBackToTheBootMenu) {
    auto scene = engine::Scene::create();
    auto back = BackBootMenuLayer::create();
    ASSERT_TRUE(back);
    scene->addChild(back);
    director().runWithScene(scene);
    director().tick(0);

    testsupport::tapAt({10, 10}); // far from the caption
    director().tick(0);
    EXPECT_EQ(director().getRunningScene(), scene.get());

    // Only the start of a touch is sent, 5 units from both edges: the press alone must change the
    // scene, without a release.
    director().getTouchInput().touchesBegan({{1, {715, 1275}}}); // the top-right corner
    director().tick(0);
    // The menu's scene is a new object, so it is recognised by its first layer's type.
    EXPECT_NE(childOf<BootMenuLayer>(director().getRunningScene(), 0), nullptr);
}

} // namespace
