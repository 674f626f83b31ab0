#pragma once
// The room of the game scene: the placed background, window and goods, the
// cat shown, the hairballs on the floor, the dream balloon and omen, the
// hairball counter board and the cleaning and boost effects. It is built
// once from "main_room_layer.csb" and the layouts it names and reacts to one
// finger through GestureLayer. Its parts run on their own and the room
// forwards to them: RoomHairballs makes, gathers, saves and restores the
// hairballs, DreamCycle runs the dream, a CatAnimation per cat chooses what
// the cat plays.
//
// The code is cut by subject: MainRoomLayer.cpp (building, the frame,
// placement, cats), MainRoomTouch.cpp (what touches do) and MainRoomKeys.cpp
// (what the keys that stand in for a finger do).

#include "room/CatAnimation.h"
#include "room/DreamCycle.h"
#include "room/GameRules.h"
#include "room/GestureLayer.h"
#include "room/HeldKeyTaps.h"
#include "room/KeySweep.h"
#include "room/RoomHairballs.h"

#include "util/AmountFit.h"

#include "engine/base/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "model/GameData.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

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
        bool unusable = false;  // its layout could not be used; never read again
    };

    // Local z-orders among the children of the room root.
    static constexpr int kZOrderCleaningEffect = 1;
    static constexpr int kZOrderBoostEffect = 121;
    static constexpr int kZOrderDreamOmen = 122;
    static constexpr int kZOrderDreamBalloon = 123;
    static constexpr int kZOrderBoardIcon = 124;
    // Hairballs in flight: RoomHairballs::kZOrderFlying (125).

    static engine::RefPtr<MainRoomLayer> create(GameRules* rules);
    // What building the room reads, for loading it ahead (the logo): its
    // layouts, the current cat's among them, and its atlases.
    static std::vector<std::string> contentLayouts();
    static std::vector<std::string> contentAtlases();
    ~MainRoomLayer() override;

    // False (one log line) when the layer cannot listen for touches or the
    // room's layouts lack a node the room needs.
    virtual bool init(GameRules* rules);
    void update(float dt) override;

    // [SECTION] Room and cats (MainRoomLayer.cpp)
    // Shows the cat chosen in the game data, if it is not the one shown.
    void changeCat();
    void updatePlacementObjects();
    void updateHairballCount();
    // Height rule over the floor, for a point of the room root's space.
    int calcZOrder(engine::Vec2 point) const { return RoomHairballs::calcZOrder(hairballArea_, point); }
    std::string getDescription() const;

    // [SECTION] Hairballs, for the game scene
    void saveHairballs() { hairballs_.saveHairballs(); }
    void resumeHairballs() { hairballs_.resumeHairballs(); }
    HairballPool& getHairballPool() { return hairballs_.getPool(); }
    RoomHairballs& getHairballs() { return hairballs_; }

    // [SECTION] Touches (MainRoomTouch.cpp); points in world space
    void onDown(engine::Vec2 point, int id) override;
    void onTap(engine::Vec2 point, int id) override;
    void onScroll(engine::Vec2 point, int id) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    engine::Rect getDreamBalloonRect() const;
    bool isOnShownDreamBalloon(engine::Vec2 point) const;

    // [SECTION] Keys (MainRoomKeys.cpp): the cat and the floor without a finger
    // A tap on the middle of the cat, as a finger's tap there.
    void tapCatByKey();
    // While `held`, the cat is pressed and tapped at a finger's pace
    // (HeldKeyTaps), the first tap at once.
    void holdCatByKey(bool held);
    bool isCatHeldByKey() const { return heldKeyTaps_.isHeld(); }
    // One stroke across the whole floor (KeySweep), gathering as a finger's
    // sweep along it; false while one is under way.
    bool sweepByKey();
    bool isSweepingByKey() const { return keySweep_.isSweeping(); }
    // Something came over the room: a held key lets go, a sweep stops.
    void stopKeys();

    // [SECTION] For the main UI and tests
    int getCurrentCatIndex() const { return currentCatIndex_; }
    const CatInfo& getCatInfo(int catIndex) const { return cats_.at(static_cast<std::size_t>(catIndex)); }
    engine::Node* getCatsNode() const { return catsNode_; }
    engine::Node* getPlacementNode(int place, int object) const;
    engine::Node* getBoostEffect() const { return boostEffect_; }
    engine::Node* getCleaningEffect() const { return cleaningEffect_; }
    engine::Node* getDreamBalloon() const { return dreamBalloon_; }
    engine::Node* getDreamOmen() const { return dreamOmen_; }
    engine::Node* getCountBasket() const { return countBasket_; }
    engine::Text* getCountText() const { return countText_; }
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
    void initDreamState();
    void updateBoostEffect();
    void onHairballArrived(const RoomHairballs::Arrival& arrival);
    void startFloorEffectCleaning();

    // Cats (MainRoomLayer.cpp)
    CatInfo& currentCat() { return cats_.at(static_cast<std::size_t>(currentCatIndex_)); }
    const CatInfo& currentCat() const { return cats_.at(static_cast<std::size_t>(currentCatIndex_)); }
    void loadCat(int catIndex);
    void restartCatAnimation();
    void onCatAnimationEnd();
    void onCatFrameEvent(const engine::TimelineFrameEvent& frame);

    // Touches (MainRoomTouch.cpp)
    engine::Rect getCatTapRect() const;
    // The cat tapped at `point` (world space): hairballs, counters, sound.
    void tapCat(engine::Vec2 point);
    // One step of a sweep at `local` (the room root's space): gathering,
    // the cat's exit request, the swipe sound.
    void sweepOver(engine::Vec2 local);
    void setCatPressed(bool pressed);
    void setDreamBalloonPressed(bool pressed);
    // The point of a touch in the room root's space, where the hairballs are.
    engine::Vec2 toRoomRoot(engine::Vec2 point) const;

    // Keys (MainRoomKeys.cpp)
    void updateKeys();

    GameRules* rules_ = nullptr;
    int currentCatIndex_ = 0;
    RoomHairballs hairballs_;
    engine::Node* roomRoot_ = nullptr;
    engine::Rect hairballArea_;
    engine::Node* catsNode_ = nullptr;
    std::array<std::array<engine::Node*, GameData::kGoodsNum>, GameData::kPlacementPlaceNum> placementNodes_{};
    // The object each place shows (kNoneShown until the first frame): a place
    // is set again only when its choice changed, not on every frame.
    static constexpr int kNoneShown = -2;
    std::array<int, GameData::kPlacementPlaceNum> shownPlacement_ = [] {
        std::array<int, GameData::kPlacementPlaceNum> none{};
        none.fill(kNoneShown);
        return none;
    }();
    std::array<CatInfo, GameData::kCatNum> cats_{};
    engine::Text* countText_ = nullptr;
    util::AmountFit countFit_;  // keeps countText_ inside the board
    std::optional<InfInt> shownBalance_;  // what countText_ shows
    engine::Node* countBasket_ = nullptr;
    engine::Node* cleaningEffect_ = nullptr;
    engine::RefPtr<engine::ActionTimeline> cleaningTimeline_;
    engine::Node* boostEffect_ = nullptr;
    engine::RefPtr<engine::ActionTimeline> boostTimeline_;
    int swipeSoundCountdown_ = 0;
    HeldKeyTaps heldKeyTaps_;
    KeySweep keySweep_;
    DreamCycle dreamCycle_;
    engine::Node* dreamBalloon_ = nullptr;
    engine::RefPtr<engine::ActionTimeline> balloonTimeline_;
    engine::Node* balloonPictureFrame_ = nullptr;
    engine::Node* balloonPicture_ = nullptr;
    engine::Node* dreamOmen_ = nullptr;
    engine::RefPtr<engine::ActionTimeline> omenTimeline_;
};
