#pragma once
// The screens of the notebook headlessly: a new game on the manual clock, a
// running portrait scene with a stand-in for the main UI (menus are its
// children, screens open in the scene above it), the built data folder
// behind a folder of the test's own parameter files, the null audio
// backend, and a host that records analytics and opened pages.

#include "support/DataDir.h"
#include "support/FakeHostActivity.h"
#include "support/LoadedContent.h"
#include "support/NewGame.h"
#include "support/PlayedEffects.h"
#include "support/TempDir.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/base/Clock.h"
#include "engine/base/Language.h"
#include "engine/core/Director.h"
#include "engine/base/FileIO.h"
#include "engine/core/Layer.h"
#include "engine/ui/Widget.h"
#include "model/GameData.h"
#include "util/AudioManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace uitest {

inline constexpr double kNow = testsupport::kNewGameTime;
inline constexpr float kFrame = testsupport::kFrame;

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        audio = &testsupport::startNewGame({dir.path().string() + "/", testsupport::dataDir() + "/"});
        util::AudioManager::instance().setBGMVolume(0.2f);
        util::AudioManager::instance().setSEVolume(1.0f);
        scene = testsupport::runEmptyScene();
        mainUI = engine::Layer::create();
        scene->addChild(mainUI);
    }

    void TearDown() override {
        mainUI.reset();
        scene.reset();
        testsupport::endNewGame();
    }

    static engine::Director& director() { return engine::Director::instance(); }
    static GameData& data() { return getGameData(); }
    static void useLanguage(const char* code) { engine::setLanguageOverride(code); }

    // The menu as the main UI hosts it: among the stand-in's children, with
    // an opener that puts its screens in the scene above the stand-in.
    template <class Menu>
    void hostMenu(const engine::RefPtr<Menu>& menu) {
        ASSERT_TRUE(menu);
        mainUI->addChild(menu);
        menu->setScreenOpener([this](const engine::RefPtr<engine::Node>& screen) { scene->addChild(screen); });
    }

    // A file of the test's own, found before the shipped one.
    void writeData(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(std::filesystem::path(dir.file(name)).parent_path());
        ASSERT_TRUE(engine::writeFileAtomically(dir.file(name), text));
    }

    static void frame(float dt = kFrame) { testsupport::frame(dt); }
    static void run(double seconds) { testsupport::run(seconds); }

    static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    // A finger down and up on the middle of the node.
    static void press(const engine::Node* node, int finger = 0) {
        ASSERT_NE(node, nullptr);
        const engine::Vec2 at = centreOf(node);
        director().getTouchInput().touchesBegan({{finger, at}});
        director().getTouchInput().touchesEnded({{finger, at}});
    }
    // A horizontal drag across the node's middle by dx, in steps, a frame
    // between moves; then time for the pages to settle.
    static void drag(const engine::Node* node, float dx, int steps = 6) {
        const engine::Vec2 from = centreOf(node);
        auto& touch = director().getTouchInput();
        touch.touchesBegan({{0, from}});
        for (int i = 1; i <= steps; ++i) {
            touch.touchesMoved({{0, {from.x + dx * static_cast<float>(i) / static_cast<float>(steps), from.y}}});
            frame();
        }
        touch.touchesEnded({{0, {from.x + dx, from.y}}});
        run(0.5);
    }

    // The effects played since the last clearCalls, by file name.
    std::vector<std::string> effectsPlayed() const { return testsupport::effectFilesPlayed(*audio); }

    testsupport::TempDir dir;
    testsupport::FakeHostActivity host;
    engine::NullAudioBackend* audio = nullptr;
    engine::RefPtr<engine::Scene> scene;
    engine::RefPtr<engine::Layer> mainUI;
};

} // namespace uitest
