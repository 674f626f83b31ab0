#pragma once
// A new game on the manual clock, a fresh director running a portrait
// scene, the built data folder (behind an optional folder of test files),
// the null audio backend and the analytics host left out: what a headless
// test of a screen over the room needs. Widgets are pressed where they are
// drawn, through the director's touch input, as a finger would.

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/base/Clock.h"
#include "engine/base/Language.h"
#include "engine/core/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Random.h"
#include "engine/core/Scene.h"
#include "engine/base/SettingsStore.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "model/GameData.h"
#include "model/GameTables.h"
#include "model/Persistence.h"
#include "support/DataDir.h"
#include "support/LoadedContent.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace screenstest {

inline constexpr float kFrame = 1.0f / 60.0f;

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::useManual(1'800'000'000.0);
        engine::seedRandom(20261224);
        director().reset();
        director().setDesignResolutionSize(720, 1280);
        engine::setLanguageOverride("en");
        useSearchPaths();
        audio = &engine::AudioEngine::instance().useNullBackend();
        engine::SettingsStore::instance().reset();
        initCalcTable();
        resetGameData();
        scene = testsupport::runEmptyScene();
    }

    void TearDown() override {
        scene.reset();
        testsupport::forgetLoadedContent();
        engine::FileUtils::instance().setSearchPaths({});
        engine::SettingsStore::instance().reset();
        engine::AudioEngine::instance().useNullBackend();
        engine::Clock::useWall();
    }

    static engine::Director& director() { return engine::Director::instance(); }

    // A test file that hides the shipped one of the same name.
    void writeFile(const std::string& name, const std::string& text) {
        const std::filesystem::path path = overlay.file(name);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        useSearchPaths();
    }

    static void frame(float dt = kFrame) {
        engine::Clock::advance(dt);
        director().tick(dt);
    }
    static void run(double seconds) {
        for (double t = 0.0; t < seconds - 1e-9; t += kFrame) frame();
    }

    // Down and up on the middle of the widget as it is drawn now; false
    // when no part of it can be touched there (hidden, clipped away).
    static engine::Vec2 middleOf(const engine::Widget& widget) {
        const engine::Size size = widget.getContentSize();
        return widget.convertToWorldSpace({size.width / 2, size.height / 2});
    }
    static bool shown(const engine::Node* node) {
        for (; node; node = node->getParent()) {
            if (!node->isVisible()) return false;
        }
        return true;
    }
    static bool pressable(const engine::Widget* widget) {
        return widget && shown(widget) && widget->isTouchEnabled() && widget->isEnabled() &&
               widget->hitTest(middleOf(*widget));
    }
    static bool press(const engine::Widget* widget) {
        if (!pressable(widget)) return false;
        const engine::Vec2 middle = middleOf(*widget);
        director().getTouchInput().touchesBegan({{0, middle}});
        director().getTouchInput().touchesEnded({{0, middle}});
        return true;
    }

    int effectsPlayed(const std::string& path) const {
        int count = 0;
        for (const auto& call : audio->calls()) {
            if (call.op == "playEffect" && call.path.ends_with(path)) ++count;
        }
        return count;
    }

    testsupport::TempDir overlay;
    engine::NullAudioBackend* audio = nullptr;
    engine::RefPtr<engine::Scene> scene;

private:
    void useSearchPaths() {
        engine::FileUtils::instance().setSearchPaths({overlay.path().string() + "/", testsupport::dataDir() + "/"});
        engine::LayoutReader::purgeCache();
    }
};

} // namespace screenstest
