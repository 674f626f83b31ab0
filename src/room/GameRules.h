#pragma once
// The game scene's running record: the three current hairball values that
// the room computes and copies into each new hairball, and the five pausable
// clocks (boost, tap-stock recovery, dream, dream omen, dream wait). The game
// scene owns it by value; the room and the main UI keep a pointer to it.
//
// It lives beside the room because the room and the main UI both use it and
// the scene sits above them.

#include "model/InfInt.h"

#include <optional>

class GameRules {
public:
    // A clock that can be stopped and carried on later: the time counted
    // before the current run plus the time since the run began. Seconds of
    // engine::Clock.
    struct Stopwatch {
        double start = 0.0;
        double duration = 0.0;
        double elapsed = 0.0;
        double accumulated = 0.0;

        // A new run from `from` (never later than now); nothing carried.
        void restart(double from);
        // A new run from now that carries on from a saved elapsed time.
        void resume(double savedElapsed);
        void update();
        bool isExpired() const { return elapsed >= duration; }
        // Seconds until the duration is reached, by the clock now (not the
        // last update); 0 once it is.
        double remaining() const;
    };

    // Starts a boost unless one is running: its clock, the boost music and
    // the end of the boost prompt.
    void startBoost();
    // Carries on a boost that the game data says is running.
    void restoreBoost();

    InfInt autoHairballValue = 0;
    InfInt tapHairballValue = 0;
    InfInt dreamHairballValue = 0;
    Stopwatch boostTime;
    Stopwatch tapHairballRecoveryTime;
    Stopwatch dreamTime;
    Stopwatch dreamOmenTime;
    Stopwatch dreamWaitTime;
    // What the room rolled in for the time away at the last return, for the
    // main UI's card; it takes the report and clears it.
    struct AwayReport {
        double secondsAway = 0.0;
        int hairballs = 0;
        InfInt worth = 0;  // all of them together
    };
    std::optional<AwayReport> awayReport;
    // Hairballs reached the basket this frame; the scene plays the sound once.
    bool isGatherSoundRequest = false;
    // The boost music plays; when it has ended, the normal music comes back.
    bool isBoostBGM = false;
};
