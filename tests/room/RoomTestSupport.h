#pragma once
// A new game on the manual clock, a fresh director showing a portrait
// scene, the room's fixture layouts in front of the built data folder (the
// hairball atlas, the sounds), the null audio backend and a seeded
// generator: everything a headless test of the room or the game scene needs.

#include "engine/audio/NullAudioBackend.h"
#include "engine/base/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "model/GameData.h"
#include "model/InfInt.h"
#include "support/Amounts.h"
#include "support/DataDir.h"
#include "support/LoadedContent.h"
#include "support/NewGame.h"
#include "support/PlayedEffects.h"
#include "support/Touches.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace roomtest {

inline constexpr double kStartTime = testsupport::kNewGameTime;
inline constexpr float kFrame = testsupport::kFrame;
// The room's tests draw their random numbers from a seed of their own.
inline constexpr std::uint32_t kSeed = 20261222;

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        audio = &testsupport::startNewGame({VELUNE_ROOM_FIXTURES, testsupport::dataDir() + "/"}, kSeed);
        scene = testsupport::runEmptyScene();
    }

    void TearDown() override {
        scene.reset();
        testsupport::endNewGame();
    }

    static engine::Director& director() { return engine::Director::instance(); }
    static GameData& data() { return getGameData(); }

    // The clock moves on, then the frame runs, as on screen.
    static void frame(float dt = kFrame) { testsupport::frame(dt); }
    static void run(double seconds) { testsupport::run(seconds); }

    static void down(engine::Vec2 p, int id = 0) { director().getTouchInput().touchesBegan({{id, p}}); }
    static void move(engine::Vec2 p, int id = 0) { director().getTouchInput().touchesMoved({{id, p}}); }
    static void up(engine::Vec2 p, int id = 0) { director().getTouchInput().touchesEnded({{id, p}}); }
    static void tap(engine::Vec2 p, int id = 0) { testsupport::tapAt(p, id); }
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
    int effectsPlayed(const std::string& path) const { return testsupport::effectsPlayed(*audio, path); }
    static InfInt amount(const std::string& text) { return testsupport::amount(text); }

    engine::NullAudioBackend* audio = nullptr;
    engine::RefPtr<engine::Scene> scene;
};

}  // namespace roomtest
