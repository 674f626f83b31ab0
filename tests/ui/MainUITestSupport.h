#pragma once
// The main UI on its own, headless: the UI fixture of tests/support with a
// host that records analytics, interstitials and shares, and stand-in menus
// and story screens in place of the real ones. Buttons are pressed by name,
// as a player sees them.

#include "ui/MainUILayer.h"
#include "ui/MainUIScreens.h"

#include "model/GameData.h"
#include "platform/ADGInterstitialForAndroid.h"
#include "platform/SNSLauncher.h"
#include "platform/SNSLauncherAndroid.h"
#include "room/GameRules.h"
#include "support/FakeHostActivity.h"
#include "support/UiFixture.h"

#include "engine/base/HostBridge.h"
#include "engine/core/Layer.h"

#include <string>
#include <vector>

namespace uitest {

inline constexpr double kStartTime = testsupport::kNewGameTime;
inline constexpr float kFrame = testsupport::kFrame;

// A menu with a base node that counts what the main UI asks of it.
class FakeMenu : public engine::Layer, public util::mainUILayerInterface {
public:
    static engine::RefPtr<FakeMenu> create() { return engine::createWithInit<FakeMenu>(); }
    bool init() override {
        if (!Layer::init()) return false;
        base_ = engine::Node::create();
        addChild(base_);
        created().push_back(this);
        return true;
    }
    engine::Node* getBaseNode() override { return base_.get(); }
    void setup() override { ++setups; }
    void terminate() override { ++terminates; }
    void setEnableButton(bool enabled) override { buttonsEnabled = enabled; }
    void setScreenOpener(util::ScreenOpener given) override { opener = std::move(given); }

    // Every menu made since the list was last cleared, in order.
    static std::vector<FakeMenu*>& created() {
        static std::vector<FakeMenu*> menus;
        return menus;
    }

    int setups = 0;
    int terminates = 0;
    bool buttonsEnabled = true;
    util::ScreenOpener opener;  // the main UI's, for the screens of the menu

private:
    engine::RefPtr<engine::Node> base_;
};

// A story unlock screen that stays until the test closes it.
struct FakeStoryScreens {
    std::vector<int> opened;
    std::function<void()> close;  // of the screen on show
    engine::Node* screen = nullptr;
};

class MainUITest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        data().tutorialStep = 5;  // the tutorial is done unless a test starts it
        FakeMenu::created().clear();
        for (int slot = 0; slot < kMenuCount; ++slot) previousMenus_[slot] = setMainUIMenuFactory(slot, createHostedMenu<FakeMenu>);
        previousStories_ = setStoryUnlockFactory([this](int story, std::function<void()> onClose) {
            stories.opened.push_back(story);
            stories.close = std::move(onClose);
            auto screen = engine::Node::create();
            screen->setName("fake_story_screen");
            stories.screen = screen.get();
            return screen;
        });
        recordHostCalls();
        SNSLauncherAndroid::setScreenCapture([](const std::string& path, SNSLauncherAndroid::CaptureDone done) {
            done(true, path);
        });
    }

    void TearDown() override {
        SNSLauncher::onEnterForeground();  // drops a pending share of the test
        SNSLauncherAndroid::setScreenCapture(nullptr);
        for (int slot = 0; slot < kMenuCount; ++slot) setMainUIMenuFactory(slot, previousMenus_[slot]);
        setStoryUnlockFactory(previousStories_);
        ui = nullptr;
        UiTest::TearDown();
    }

    // Fixture folders (below tests/ui/fixtures) in front of the data folder.
    void useSearchPaths(const std::vector<std::string>& fixtures) {
        std::vector<std::string> folders;
        for (const auto& f : fixtures) folders.push_back(std::string(VELUNE_UI_FIXTURES) + f + "/");
        useFoldersInFront(folders);
    }

    void startUI() {
        auto layer = MainUILayer::create(&rules);
        ASSERT_TRUE(layer);
        scene->addChild(layer);
        ui = layer.get();
    }

    int hostCalls(const std::string& method) const {
        int n = 0;
        for (const auto& m : hostMethods) n += m == method;
        return n;
    }
    std::vector<std::string> eventLabels(const std::string& action) const {
        std::vector<std::string> labels;
        for (const auto& e : host.events) {
            if (e.action == action) labels.push_back(e.label);
        }
        return labels;
    }

    GameRules rules;
    MainUILayer* ui = nullptr;
    testsupport::FakeHostActivity host;
    std::vector<std::string> hostMethods;
    std::vector<engine::HostArgs> interstitialArgs;
    FakeStoryScreens stories;

private:
    void recordHostCalls() {
        auto& bridge = engine::HostBridge::instance();
        const auto record = [this](const std::string& name) {
            return [this, name](const engine::HostObjectPtr&, const engine::HostArgs& args) {
                hostMethods.push_back(name);
                if (name == "initADGInterstitial") interstitialArgs.push_back(args);
                return engine::HostValue();
            };
        };
        bridge.registerMethod(kHostActivityClassName, "initADGInterstitial", "(Ljava/lang/String;III)V",
                              record("initADGInterstitial"));
        bridge.registerMethod(kHostActivityClassName, "finishADGInterstitial", "()V", record("finishADGInterstitial"));
        bridge.registerMethod(kHostActivityClassName, "launchSNS",
                              "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                              record("launchSNS"));
    }

    HostedMenuFactory previousMenus_[kMenuCount] = {};
    StoryUnlockFactory previousStories_;
};

}  // namespace uitest
