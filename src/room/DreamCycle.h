#pragma once
// The dream of the cat shown in the room. Every ten to fifteen minutes of
// play an omen flashes over the cat for five seconds, then a thought balloon
// with a picture rises at the cat's dream point and waits thirty seconds to
// be tapped; tapped, it bursts (the room pays the dream out), left alone, it
// floats away. A dream brought on by tapping the cat runs the same way and
// leaves the regular schedule where it stood.
//
// The cycle runs on a util::StateMachine of seven states; the room builds it
// in MainRoomLayer::initDreamState, updates it every frame, forwards the
// balloon timeline's last frame to onBalloonAnimationEnd, and requests
// kDreamStateTapped (balloon tapped) and kDreamStateTimeout (cat switched)
// itself. Its three clocks are the dream clocks of the scene's GameRules.

#include "room/GameRules.h"

#include "engine/core/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "util/StateMachine.h"

#include <functional>

namespace engine {
class Node;
class Sprite;
}

class DreamCycle {
public:
    static constexpr int kDreamStateIdle = 0;     // the dream clock runs
    static constexpr int kDreamStateOmen = 1;     // five seconds of omen
    static constexpr int kDreamStateAppear = 2;   // the balloon rises ("in")
    static constexpr int kDreamStateWait = 3;     // the balloon waits to be tapped ("loop")
    static constexpr int kDreamStateTimeout = 4;  // it floats away ("out")
    static constexpr int kDreamStateTapped = 5;   // it bursts ("tap_out")
    static constexpr int kDreamStateEnd = 6;      // gone; back to Idle next frame

    // The room's dream nodes, built hidden and with their timelines running.
    struct Nodes {
        engine::Node* balloon = nullptr;
        engine::RefPtr<engine::ActionTimeline> balloonTimeline;
        engine::Sprite* balloonPicture = nullptr;  // "image" under "balloon_1"
        engine::Node* omen = nullptr;
        engine::RefPtr<engine::ActionTimeline> omenTimeline;
    };
    // The shown cat's "dream_point" and "dream_omen_point", asked at every
    // use because the cat may be switched at any time.
    struct CatPoints {
        engine::Node* dreamPoint = nullptr;
        engine::Node* dreamOmenPoint = nullptr;
    };
    using CatPointsFunc = std::function<CatPoints()>;

    // Creates the seven states and requests Idle, which the first update enters.
    void init(GameRules* rules, Nodes nodes, CatPointsFunc catPoints);
    void update(float dt) { machine_.update(dt); }
    // The balloon timeline reached its last frame.
    void onBalloonAnimationEnd();

    // The current state's id; -1 before the first update.
    int getState() const;
    bool requestState(int id) { return machine_.setNext(id); }

private:
    void createStates();
    void enterIdle();
    void updateIdle();
    void enterOmen();
    void updateOmen();
    void exitOmen();
    void enterAppear();
    void enterWait();
    void updateWait();
    void enterEnd();

    void placeAt(engine::Node* node, engine::Node* point) const;
    void placeOmen() const { placeAt(nodes_.omen, catPoints_().dreamOmenPoint); }
    void placeBalloon() const { placeAt(nodes_.balloon, catPoints_().dreamPoint); }

    util::StateMachine machine_;
    GameRules* rules_ = nullptr;
    Nodes nodes_;
    CatPointsFunc catPoints_;
};
