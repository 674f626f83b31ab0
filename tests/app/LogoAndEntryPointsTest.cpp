/*
 * Checks when the logo scene gives way to the next one, which title picture it picks, and how the
 * activity callbacks and the application object reach the game. The logo tests keep a pointer to
 * the logo scene and compare it with the running one to notice the change. A replacement asked for
 * in one tick takes effect in the next, hence the extra ticks of zero seconds.
 */
#include "app/LogoImplLayer.h"
#include "app/LogoLayer.h"
#include "app/NativeEntryPoints.h"

#include "AppFixture.h"
#include "support/LogCapture.h"

#include "engine/base/Language.h"
#include "engine/core/EventCustom.h"
#include "engine/core/Scene.h"

namespace {

class LogoTest : public apptest::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        engine::FileUtils::instance().setSearchPaths({"data"});
        engine::Director::instance().runWithScene(LogoLayer::createScene());
        director().tick(0.0f);
        logo = director().getRunningScene();
    }
    static engine::Director& director() { return engine::Director::instance(); }
    bool logoRuns() const { return director().getRunningScene() == logo; }

    // Used for comparison only, so it does no harm that the scene may be gone after the change.
    engine::Scene* logo = nullptr;
};

TEST_F(LogoTest, HandsOverAfterOneSecondOfFrameTime) {
    EXPECT_EQ(hostCalls(), std::vector<std::string>{"sendScreen Logo"});
    // 0.9 s in all, still short of the full second.
    for (int i = 0; i < 3; ++i) director().tick(0.3f);
    EXPECT_TRUE(logoRuns());
    director().tick(0.1f); // the second is full: the replacement is asked for
    director().tick(0.0f); // and takes effect
    EXPECT_FALSE(logoRuns());
}

TEST_F(LogoTest, ATouchOnTheFirstFrameSkipsTheWait) {
    director().getTouchInput().touchesBegan({{0, {360, 640}}});
    // No time passes in either tick, so only the touch can end the logo.
    director().tick(0.0f);
    director().tick(0.0f);
    EXPECT_FALSE(logoRuns());
}

TEST_F(LogoTest, TheTitleComesFromTheLanguageFolder) {
    struct Case {
        const char* code;
        const char* path;
    };
    // zh goes to the zh-Hans folder, and fr, which has none of its own here, falls back to en.
    for (const Case& c : {Case{"ja", "image_ext/ui/logo/ja/title.png"}, Case{"zh", "image_ext/ui/logo/zh-Hans/title.png"},
                          Case{"fr", "image_ext/ui/logo/en/title.png"}}) {
        engine::setLanguageOverride(c.code);
        EXPECT_EQ(LogoImplLayer::getTitleImagePath(), c.path);
    }
}

class NativeEntryPointsTest : public apptest::AppFixture {};

TEST_F(NativeEntryPointsTest, ActivityCreationAndDestructionBecomeTheLifecycleEvent) {
    std::vector<std::string> seen;
    engine::Director::instance().getEventDispatcher().addCustomEventListener(
        Common::getOnActivityLifecycleEventName(),
        [&seen](engine::EventCustom* event) { seen.push_back(*static_cast<std::string*>(event->getUserData())); });
    testsupport::LogCapture log;
    nativeOnActivityCreated();
    nativeOnActivityPaused();
    nativeOnActivityDestroyed();
    // The pause in between leaves a log line but sends no event.
    EXPECT_EQ(seen, (std::vector<std::string>{"onCreated", "onDestroyed"}));
    EXPECT_TRUE(log.contains("nativeOnActivityPaused()"));
    EXPECT_TRUE(log.contains("nativeOnActivityDestroyed()"));
}

TEST_F(NativeEntryPointsTest, TheApplicationIsCreatedOnce) {
    EXPECT_EQ(&nativeCreateApplication(), &nativeCreateApplication());
    EXPECT_EQ(engine::Application::instance(), &nativeCreateApplication());
}

} // namespace
