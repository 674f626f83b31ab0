#pragma once
// The room's hairballs: the pool of hairball objects, the three values they
// carry, the five ways they are made (automatic batches, time away, taps on
// the cat, grooming, dreams), gathering them into the balance, and keeping
// them across a restart.
//
// The room owns one, sets it up once its layouts are built and forwards to
// it. Every point it takes is in the room root's space, where the hairballs
// live. A hairball reaching the basket is paid into the game data here; what
// the room should show for it comes back as an Arrival.

#include "room/GameRules.h"
#include "room/HairballPool.h"

#include "engine/base/Geometry.h"

#include <functional>
#include <string>

namespace engine {
class Node;
}

class RoomHairballs {
public:
    static constexpr int kCapacity = 256;
    // Local z-order of a hairball in flight: above everything on the floor.
    static constexpr int kZOrderFlying = 125;
    // The hairballs' pictures.
    static constexpr const char* kAtlas = "image_ext/kedama/sprites.plist";

    // Where the hairballs go.
    struct Nodes {
        engine::Node* timers = nullptr;  // runs the batch timers (the room layer)
        engine::Node* root = nullptr;    // the room root, parent of every hairball
        engine::Vec2 gatherTarget;       // the basket, in the root's space
    };
    // What a hairball arriving at the basket asks of the room.
    struct Arrival {
        bool isFloorClear = false;  // no active hairball is left
    };
    using ArrivalFunc = std::function<void(const Arrival&)>;

    // Height rule: 120 at the bottom edge of the floor `area`, 20 at the top,
    // and on linearly beyond.
    static int calcZOrder(const engine::Rect& area, engine::Vec2 point);

    // Readies the pool for the floor `area` (the root's space) and loads the
    // hairball atlas.
    void init(GameRules* rules, Nodes nodes, const engine::Rect& area, ArrivalFunc onArrival);

    // Automatic production: a batch every GameData::kAutoHairballInterval
    // from now on.
    void startAutomaticProduction();
    // What was produced while the game was away, as one batch.
    // Also leaves what it rolls in for the main UI's card (GameRules::awayReport).
    void resumeHairballs();
    // The hairballs of one tap on the cat, thrown from `tapPoint`; the number
    // asked for (the pool may have made fewer).
    int addTapHairballs(engine::Vec2 tapPoint);
    // A grooming batch from `point`, one every `interval` seconds.
    void startGroomingHairballs(engine::Vec2 point, float interval);
    void stopGrooming();
    // A tapped dream's ring of rare hairballs around `centre`.
    void addDreamHairballs(engine::Vec2 centre);

    // How many of `wanted` to add: capped at GameData::kActiveHairballMax
    // active ones, or (auto-gather) all of them, first sweeping 20 random
    // lying ones away when the floor holds 180 or more.
    int checkAddHairballNum(int wanted, bool autoGather);

    // Lying hairballs whose box, stretched three times up and to the right,
    // holds `point`, fly to the basket.
    void gatherHairballs(engine::Vec2 point);
    // A hairball reached the basket.
    void onGatherHairball(Hairball* hairball);

    // Every active hairball into the game data's hairball records.
    void saveHairballs();
    // The saved hairballs, lying at random points of the floor.
    void loadHairballs();

    HairballPool& getPool() { return pool_; }
    // The pool's counts and the time to the next automatic batch, two lines.
    std::string getDescription() const;

private:
    // Recomputed when a batch starts, copied into each hairball.
    void updateAutoHairballValue();
    void updateTapHairballValue();
    void updateDreamHairballValue();

    void scheduleAutoHairball();
    void scheduleAutoHairballOne();
    void scheduleResumeHairballOne();
    // One rolled-in hairball's worth: the automatic value at the rate of the time away.
    InfInt resumeHairballValue() const;
    void scheduleGroomingHairballOne();
    // From beside the screen, as automatic and away production make them.
    void addRolledInHairball(const InfInt& value, int kind);
    // The window in the root's space, which the rolled-in hairballs cross.
    engine::Rect screenInRoot() const;
    void addThrownHairball(engine::Vec2 from, int kind);
    void addToRoot(Hairball* hairball, int zOrder);
    void landed(Hairball* hairball) const;
    void gather(Hairball* hairball);

    GameRules* rules_ = nullptr;
    Nodes nodes_;
    ArrivalFunc onArrival_;
    HairballPool pool_;
    double lastAutoHairballTime_ = 0.0;
    engine::Vec2 groomingPoint_;
};
