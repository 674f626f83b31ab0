#pragma once
// A new game on the manual clock, a fresh director showing a portrait
// scene, the room's fixture layouts in front of the built data folder (the
// hairball atlas, the sounds), the null audio backend and a seeded
// generator: everything a headless test of the room or the game scene needs.

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Language.h"
#include "engine/base/Random.h"
#include "engine/base/SettingsStore.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/layout/LayoutReader.h"
#include "model/GameData.h"
#include "model/GameTables.h"
#include "model/Persistence.h"
#include "support/DataDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace roomtest {

inline constexpr double kStartTime = 1'800'000'000.0;
inline constexpr float kFrame = 1.0f / 60.0f;

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::useManual(kStartTime);
        engine::seedRandom(20261222);
        director().reset();
        director().setDesignResolutionSize(720, 1280);
        engine::setLanguageOverride("en");
        engine::FileUtils::instance().setSearchPaths({VELUNE_ROOM_FIXTURES, testsupport::dataDir() + "/"});
        engine::LayoutReader::purgeCache();
        audio = &engine::AudioEngine::instance().useNullBackend();
        engine::SettingsStore::instance().reset();
        initCalcTable();
        resetGameData();
        scene = engine::Scene::create();
        director().runWithScene(scene);
        director().tick(0.0f);
    }

    void TearDown() override {
        scene.reset();
        director().reset();
        engine::FileUtils::instance().setSearchPaths({});
        engine::SettingsStore::instance().reset();
        engine::AudioEngine::instance().useNullBackend();
        engine::Clock::useWall();
    }

    static engine::Director& director() { return engine::Director::instance(); }
    static GameData& data() { return getGameData(); }

    // The clock moves on, then the frame runs, as on screen.
    static void frame(float dt = kFrame) {
        engine::Clock::advance(dt);
        director().tick(dt);
    }
    static void run(double seconds) {
        for (double t = 0.0; t < seconds - 1e-9; t += kFrame) frame();
    }

    static void down(engine::Vec2 p, int id = 0) { director().getTouchInput().touchesBegan({{id, p}}); }
    static void move(engine::Vec2 p, int id = 0) { director().getTouchInput().touchesMoved({{id, p}}); }
    static void up(engine::Vec2 p, int id = 0) { director().getTouchInput().touchesEnded({{id, p}}); }
    static void tap(engine::Vec2 p, int id = 0) {
        down(p, id);
        up(p, id);
    }
    // A stroke from `from` to `to` in `steps` moves, a frame between moves.
    static void sweep(engine::Vec2 from, engine::Vec2 to, int steps) {
        down(from);
        for (int i = 1; i <= steps; ++i) {
            frame();
            move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        }
        up(to);
    }

    // How often a sound effect was started.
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

    engine::NullAudioBackend* audio = nullptr;
    engine::RefPtr<engine::Scene> scene;
};

}  // namespace roomtest
