// The dream clock across the game scene's background and foreground, on the
// fixture room and the manual clock.

#include "app/GameImplLayer.h"
#include "common/Common.h"
#include "room/DreamTest.h"

#include "engine/core/EventDispatcher.h"

#include <string>

namespace {

using Dream = DreamCycle;
using roomtest::DreamTest;

// The game scene stores the dream clock when the app leaves and carries it
// on when it returns, so time away does not bring the dream closer.
class DreamSceneTest : public DreamTest {
protected:
    void buildScene() {
        auto game = GameImplLayer::create();
        ASSERT_TRUE(game);
        scene->addChild(game);
        room = engine::retained(game->getRoom());
        gameRules = &game->getRules();
        frame();
    }
    static void send(const std::string& eventName) { director().getEventDispatcher().dispatchCustomEvent(eventName); }

    GameRules* gameRules = nullptr;
};

TEST_F(DreamSceneTest, AnHourInTheBackgroundDoesNotMoveTheDream) {
    dream().dreamAppearTime = 300.0;
    buildScene();
    run(100.0);
    send(Common::getEnterBackgroundEventName());
    engine::Clock::advance(3600.0);
    send(Common::getEnterForegroundEventName());
    frame(kStep);
    EXPECT_EQ(state(), Dream::kDreamStateIdle);
    EXPECT_NEAR(gameRules->dreamTime.elapsed, 100.0, kLag);
    EXPECT_NEAR(runUntil(Dream::kDreamStateOmen, 400), 295.0 - 100.0, kLag);
}

}  // namespace
