#pragma once
// A room of the fixture layouts on the running scene, with its own rules.
// The game data can be prepared before the room is built (saved hairballs,
// time away); most tests build it at once.

#include "RoomTestSupport.h"

#include "room/GameRules.h"
#include "room/MainRoomLayer.h"

namespace roomtest {

// Points of the fixture room (see fixtures/cs/common/main_room_layer.csb
// and cat05.csb): the floor spans 60..660 x 200..700, the cat's tap area
// 260..460 x 500..740, the balloon's 20..180 x 1150..1270.
inline constexpr engine::Vec2 kOnCat{360, 600};
inline constexpr engine::Vec2 kOnFloor{150, 300};
inline constexpr engine::Vec2 kOnBalloon{100, 1210};

class RoomTest : public SceneTest {
protected:
    void buildRoom() {
        room = MainRoomLayer::create(&rules);
        ASSERT_TRUE(room);
        scene->addChild(room);
        frame();
    }

    HairballPool& pool() { return room->getHairballPool(); }
    int countIn(int state) const {
        int n = 0;
        for (const auto& h : room->getHairballPool().getHairballs()) n += h->state == state ? 1 : 0;
        return n;
    }
    // Saved hairballs that the room lays out when it is built.
    static void saveLyingHairballs(int count, int kind = Hairball::kHairballKindAuto, int value = 10) {
        for (int i = 0; i < count; ++i) getHairballData(i) = {kind, value, 51 + i % 3};
        getGameData().hairballNum = count;
    }
    // The amount every lying hairball would add, gathered at once.
    void gatherAllLying() {
        for (const auto& h : room->getHairballPool().getHairballs()) {
            if (h->state == Hairball::kHairballStateLying) room->getHairballs().gatherHairballs(h->getPosition());
        }
    }

    GameRules rules;
    engine::RefPtr<MainRoomLayer> room;
};

}  // namespace roomtest
