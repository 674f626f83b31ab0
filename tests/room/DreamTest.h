#pragma once
// The fixture room on the manual clock, stepped until a dream state is
// reached, with what a dream test looks at: the balloon's picture, the
// dream hairballs, the omen's flashing sound.

#include "RoomTest.h"

#include "engine/render/Sprite.h"
#include "room/Hairball.h"

#include <string>
#include <vector>

namespace roomtest {

class DreamTest : public RoomTest {
protected:
    static constexpr float kStep = 0.1f;
    // A clock runs out within one frame, and the change it asks for takes
    // effect on the next.
    static constexpr double kLag = 2 * kStep + 1e-6;

    int state() const { return room->getDreamState(); }
    GameData::GameRulesData& dream() { return data().gameRulesData; }

    // Frames of kStep until the state is current; the seconds that took.
    double runUntil(int wanted, double limit) {
        const double from = engine::Clock::now();
        while (state() != wanted && engine::Clock::now() - from < limit) frame(kStep);
        EXPECT_EQ(state(), wanted) << "not reached in " << limit << " s";
        return engine::Clock::now() - from;
    }
    void tapBalloon() {
        const engine::Rect box = room->getDreamBalloonRect();
        room->onTap({box.getMidX(), box.getMidY()}, 0);
    }
    int dreamHairballs() const {
        int n = 0;
        for (const auto& h : room->getHairballPool().getHairballs()) n += h->kind == Hairball::kHairballKindDream;
        return n;
    }
    std::string balloonPicture() const {
        const auto* image = room->getDreamBalloon()->getChildByName("balloon_1")->getChildByName("image");
        return dynamic_cast<const engine::Sprite&>(*image).getResourceName();
    }
    std::vector<std::string> flashes() const {
        std::vector<std::string> ops;
        for (const auto& call : audio->calls()) {
            if (call.path.ends_with("sound/se/flashing.wav")) ops.push_back(call.op);
        }
        return ops;
    }
    // World position of a node's own origin.
    static engine::Vec2 worldOrigin(const engine::Node* node) { return node->convertToWorldSpace({}); }
    static void expectAt(const engine::Node* node, engine::Vec2 where) {
        EXPECT_NEAR(worldOrigin(node->getParent()).x + node->getPositionX(), where.x, 1e-3);
        EXPECT_NEAR(worldOrigin(node->getParent()).y + node->getPositionY(), where.y, 1e-3);
    }
};

}  // namespace roomtest
