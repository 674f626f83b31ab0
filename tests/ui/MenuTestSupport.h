#pragma once
// A new game on the manual clock with a seeded generator, the null audio
// backend and a fresh director running a portrait scene; the shipped menu
// layouts of the built data folder, behind a folder of parameter files that
// each test writes for itself (so texts and rates are the test's own).
// Buttons are pressed by real touches at their place on screen, after the
// list has been scrolled to show them.

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/base/Clock.h"
#include "engine/base/Language.h"
#include "engine/core/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Random.h"
#include "engine/core/Scene.h"
#include "engine/base/SettingsStore.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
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

namespace menutest {

inline constexpr double kStartTime = 1'800'000'000.0;
inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr double kDay = 86400.0;

// Pictures that exist in the data folder, standing in for the menus' icons.
inline std::string roomPicture(int n) { return "image/room/goods" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".png"; }

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::useManual(kStartTime);
        engine::seedRandom(20261224);
        director().reset();
        director().setDesignResolutionSize(720, 1280);
        engine::setLanguageOverride("en");
        engine::FileUtils::instance().setSearchPaths({params.path().string() + "/", testsupport::dataDir() + "/"});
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

    // A parameter file of the test, found before the shipped ones.
    void writeParam(const std::string& name, const std::string& text) const {
        const std::filesystem::path file = params.path() / "setting" / "en" / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    static engine::Director& director() { return engine::Director::instance(); }
    static GameData& data() { return getGameData(); }

    static void frame(float dt = kFrame) {
        engine::Clock::advance(dt);
        director().tick(dt);
    }

    // A child of list entry `entry` of the open menu's list.
    engine::Node* child(int entry, const char* name) const {
        return list->getItem(static_cast<std::size_t>(entry))->getChildByName(name);
    }
    std::string text(int entry, const char* name) const {
        return dynamic_cast<engine::Text*>(child(entry, name))->getString();
    }
    bool shown(int entry, const char* name) const { return child(entry, name)->isVisible(); }
    std::string picture(int entry, const char* name) const {
        return dynamic_cast<engine::Sprite*>(child(entry, name))->getResourceName();
    }

    // Scrolls the list until the widget is on screen; the point of its middle.
    static engine::Vec2 reach(engine::ListView* list, engine::Widget* widget) {
        const engine::Vec2 middle{widget->getContentSize().width / 2, widget->getContentSize().height / 2};
        for (float offset = 0; offset <= list->getMaxScrollOffset() + 1; offset += 20) {
            list->setScrollOffset(offset);
            if (widget->hitTest(widget->convertToWorldSpace(middle))) break;
        }
        const engine::Vec2 at = widget->convertToWorldSpace(middle);
        EXPECT_TRUE(widget->hitTest(at)) << "widget \"" << widget->getName() << "\" cannot be reached";
        return at;
    }
    static void press(engine::ListView* list, engine::Widget* widget) {
        const engine::Vec2 at = reach(list, widget);
        director().getTouchInput().touchesBegan({{0, at}});
        director().getTouchInput().touchesEnded({{0, at}});
    }
    // A button outside the list (the data panel switch).
    static void pressOnScreen(engine::Widget* widget) {
        const engine::Vec2 at = widget->convertToWorldSpace(
            {widget->getContentSize().width / 2, widget->getContentSize().height / 2});
        director().getTouchInput().touchesBegan({{0, at}});
        director().getTouchInput().touchesEnded({{0, at}});
    }

    int effectsPlayed(const std::string& path) const {
        int count = 0;
        for (const auto& call : audio->calls()) {
            if (call.op == "playEffect" && call.path.ends_with(path)) ++count;
        }
        return count;
    }

    static InfInt amount(const std::string& text) {
        InfInt value(0);
        value.fromString(text);
        return value;
    }

    testsupport::TempDir params;
    engine::ListView* list = nullptr;  // of the open menu
    engine::NullAudioBackend* audio = nullptr;
    engine::RefPtr<engine::Scene> scene;
};

} // namespace menutest
