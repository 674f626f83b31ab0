/*
 * Measures time that can be carried from one run to the next, and starts or restores the boost.
 * The stored elapsed time changes only in restart, resume and update, so isExpired answers as of
 * the last of them. The boost flag and its saved seconds live in the game data.
 */
#include "room/GameRules.h"

#include "room/RoomSounds.h"

#include "engine/base/Clock.h"
#include "model/BoostInducement.h"
#include "model/GameData.h"
#include "util/AudioManager.h"

#include <algorithm>

void GameRules::Stopwatch::restart(double from) {
    const double now = engine::Clock::now();
    // With now at 100, a `from` of 90 starts with 10 seconds elapsed, and one of 120 with 0
    // instead of -20.
    start = std::min(from, now);
    elapsed = 0.0;
    accumulated = 0.0;
    elapsed = accumulated + now - start;
}

void GameRules::Stopwatch::resume(double savedElapsed) {
    const double now = engine::Clock::now();
    start = now;
    elapsed = 0.0;
    accumulated = savedElapsed;
    elapsed = accumulated + now - start;
}

void GameRules::Stopwatch::update() { elapsed = accumulated + engine::Clock::now() - start; }

double GameRules::Stopwatch::remaining() const {
    return std::max(0.0, duration - (accumulated + engine::Clock::now() - start));
}

void GameRules::startBoost() {
    GameData::GameRulesData& rules = getGameData().gameRulesData;
    if (rules.isBoost) return;
    rules.isBoost = true;
    rules.boostElapsedTime = 0.0;
    boostTime.restart(engine::Clock::now());
    checkBoostInducementEnd(true);
    util::AudioManager::instance().playBGM(roomsound::kBoostMusic, false);
    isBoostBGM = true;
}

void GameRules::restoreBoost() {
    const GameData::GameRulesData& rules = getGameData().gameRulesData;
    if (rules.isBoost) boostTime.resume(rules.boostElapsedTime);
}
