#pragma once
// The room of the game scene: the placed background, window and goods, the
// cat shown, the hairballs on the floor, the dream balloon and omen, the
// hairball counter board and the cleaning and boost effects. It is built
// once from "main_room_layer.csb" and the layouts it names, reacts to one
// finger through GestureLayer, and makes, gathers, saves and restores the
// room's hairballs.
//
// The code is cut by subject: MainRoomLayer.cpp (building, the frame,
// placement, cats), MainRoomHairballs.cpp (making, gathering, saving
// hairballs) and MainRoomTouch.cpp (what touches do).

#include "room/CatAnimation.h"
#include "room/DreamCycle.h"
#include "room/GameRules.h"
#include "room/GestureLayer.h"
#include "room/HairballPool.h"

#include "engine/base/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "model/GameData.h"

#include <array>
#include <string>

namespace engine {
class Text;
}

class MainRoomLayer : public GestureLayer {
public:
    // Dream states that the room's touches and cat switching look at.
    static constexpr int kDreamStateIdle = DreamCycle::kDreamStateIdle;
    static constexpr int kDreamStateWait = DreamCycle::kDreamStateWait;
    static constexpr int kDreamStateTimeout = DreamCycle::kDreamStateTimeout;
    static constexpr int kDreamStateTapped = DreamCycle::kDreamStateTapped;

    // The animation state of one cat.
    using CatAnimation = ::CatAnimation;

    // One cat of the room; filled when the cat is first shown.
    struct CatInfo {
        engine::Node* catRoot = nullptr;
        engine::Node* emotion = nullptr;
        CatAnimation animation;
        float baseScale = 1.0f;
        engine::Node* dreamPoint = nullptr;
        engine::Node* dreamOmenPoint = nullptr;
        engine::Node* tapArea = nullptr;
    };

    static constexpr int kHairballCapacity = 256;
    // Local z-orders among the children of the room root.
    static constexpr int kZOrderCleaningEffect = 1;
    static constexpr int kZOrderBoostEffect = 121;
    static constexpr int kZOrderDreamOmen = 122;
    static constexpr int kZOrderDreamBalloon = 123;
    static constexpr int kZOrderBoardIcon = 124;
    static constexpr int kZOrderHairballFlying = 125;

    static engine::RefPtr<MainRoomLayer> create(GameRules* rules);
    ~MainRoomLayer() override;

    // False (one log line) when the layer cannot listen for touches or the
    // room's layouts lack a node the room needs.
    virtual bool init(GameRules* rules);
    void update(float dt) override;

    // [SECTION] Room and cats (MainRoomLayer.cpp)
    void changeCat();
    void loadCat(int catIndex);
    void updatePlacementObjects();
    void updateHairballCount();
    // Height rule: 120 at the bottom edge of the floor, 20 at the top.
    int calcZOrder(engine::Vec2 point) const;
    std::string getDescription() const;
    void restartCatAnimation();
    void onCatAnimationEnd();
    void onCatFrameEvent(const engine::TimelineFrameEvent& frame);

    // [SECTION] Dreams (MainRoomLayer.cpp)
    void initDreamState();
    void onDreamBalloonAnimationEnd() { dreamCycle_.onBalloonAnimationEnd(); }

    // [SECTION] Hairballs (MainRoomHairballs.cpp)
    int checkAddHairballNum(int wanted, bool autoGather);
    int addTapHairballs(engine::Vec2 tapPoint);
    void addDreamHairballs();
    // A grooming batch from `point` (room root space), one every `interval`.
    void startGroomingHairballs(engine::Vec2 point, float interval);
    void scheduleAutoHairball(float dt);
    void resumeHairballs();
    void gatherHairballs(engine::Vec2 point);
    void onGatherHairball(Hairball* hairball);
    void startFloorEffectCleaning();
    void saveHairballs();
    void loadHairballs();

    // [SECTION] Touches (MainRoomTouch.cpp)
    void onDown(engine::Vec2 point, int id) override;
    void onTap(engine::Vec2 point, int id) override;
    void onScroll(engine::Vec2 point, int id) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    engine::Rect getDreamBalloonRect() const;
    engine::Rect getCatTapRect() const;
    void setCatPressed(bool pressed);

    // [SECTION] For the scene, the main UI and tests
    int getCurrentCatIndex() const { return currentCatIndex_; }
    const CatInfo& getCatInfo(int catIndex) const { return cats_.at(static_cast<std::size_t>(catIndex)); }
    HairballPool& getHairballPool() { return hairballPool_; }
    const engine::Rect& getHairballArea() const { return hairballArea_; }
    engine::Node* getRoomRoot() const { return roomRoot_; }
    engine::Node* getCatsNode() const { return catsNode_; }
    engine::Node* getPlacementNode(int place, int object) const;
    engine::Node* getBoostEffect() const { return boostEffect_; }
    engine::Node* getCleaningEffect() const { return cleaningEffect_; }
    engine::Node* getDreamBalloon() const { return dreamBalloon_; }
    engine::Node* getDreamOmen() const { return dreamOmen_; }
    engine::Node* getCountBasket() const { return countBasket_; }
    engine::Text* getCountText() const { return countText_; }
    engine::Vec2 getGatherTarget() const { return gatherTarget_; }
    int getDreamState() const { return dreamCycle_.getState(); }
    bool requestDreamState(int state) { return dreamCycle_.requestState(state); }

private:
    // A room is always built with its rules.
    using GestureLayer::init;
    bool buildRoom();
    bool buildPlacementNodes();
    bool buildEffects();
    bool buildDream();
    bool buildCounterBoard();
    void updateBoostEffect();
    void addToRoomRoot(Hairball* hairball, int zOrder);
    void stopGrooming();

    // Hairball values: recomputed when a batch starts, copied into each hairball.
    void updateAutoHairballValue();
    void updateTapHairballValue();
    void updateDreamHairballValue();

    void scheduleAutoHairballOne();
    void scheduleResumeHairballOne();
    void scheduleGroomingHairballOne();
    void addThrownHairball(engine::Vec2 from, int kind);
    void gather(Hairball* hairball);

    GameRules* rules_ = nullptr;
    int currentCatIndex_ = 0;
    HairballPool hairballPool_;
    engine::Node* roomRoot_ = nullptr;
    engine::Rect hairballArea_;
    engine::Node* catsNode_ = nullptr;
    std::array<std::array<engine::Node*, GameData::kGoodsNum>, GameData::kPlacementPlaceNum> placementNodes_{};
    std::array<CatInfo, GameData::kCatNum> cats_{};
    engine::Vec2 gatherTarget_;
    engine::Text* countText_ = nullptr;
    engine::Node* countBasket_ = nullptr;
    engine::Node* cleaningEffect_ = nullptr;
    engine::RefPtr<engine::ActionTimeline> cleaningTimeline_;
    engine::Node* boostEffect_ = nullptr;
    engine::RefPtr<engine::ActionTimeline> boostTimeline_;
    int swipeSoundCountdown_ = 0;
    double lastAutoHairballTime_ = 0.0;
    DreamCycle dreamCycle_;
    engine::Node* dreamBalloon_ = nullptr;
    engine::RefPtr<engine::ActionTimeline> balloonTimeline_;
    engine::Node* balloonPictureFrame_ = nullptr;
    engine::Node* balloonPicture_ = nullptr;
    engine::Node* dreamOmen_ = nullptr;
    engine::RefPtr<engine::ActionTimeline> omenTimeline_;
    engine::Vec2 groomingPoint_;
};
