// Pictures of the screens in every language, for looking at them: run with
// VELUNE_SCREENSHOT_DIR set (skipped otherwise, so the test run draws
// nothing).

#include "RearrangingTest.h"

#include "ui/CreditLayer.h"
#include "ui/HowtoLayer.h"

#include "model/Placement.h"
#include "room/GameRules.h"
#include "room/MainRoomLayer.h"

#include "engine/base/Language.h"
#include "engine/render/SceneDrawer.h"

#include <cstdlib>

namespace uitest {
namespace {

class ScreenshotsTest : public RearrangingTest {
protected:
    // Writes the scene at full design size into the folder named by the environment variable. The
    // variable must be set, because a std::string cannot be built from the null that getenv
    // returns otherwise.
    void shoot(const std::string& name) {
        const std::string file = std::string(std::getenv("VELUNE_SCREENSHOT_DIR")) + "/" + name + ".png";
        EXPECT_TRUE(engine::SceneDrawer::renderToPNG(*scene, 720, 1280, 720, 1280, file)) << file;
    }
};

TEST_F(ScreenshotsTest, EveryScreenInEveryLanguage) {
    // The skip returns from the test body, so shoot is not reached without a folder.
    if (!std::getenv("VELUNE_SCREENSHOT_DIR")) GTEST_SKIP() << "no VELUNE_SCREENSHOT_DIR";
    // The game state is prepared once and shared by the three language rounds; only the layers are
    // built anew in each.
    for (int goods : {1, 4, 5, 6, 8, 9}) unlockWithStory(goods);
    locateGoodsAtPrescribedPlaceAll();
    for (const char* language : {"ja", "en", "zh"}) {  // device language codes
        engine::setLanguageOverride(language);
        // Declared before the room, which is given its address, so the rules are destroyed after
        // the local reference to the room is dropped.
        GameRules rules;
        const auto room = MainRoomLayer::create(&rules);
        ASSERT_TRUE(room);
        scene->addChild(room);
        ASSERT_NO_FATAL_FAILURE(open());
        tapSpot(8);
        shoot(std::string("rearranging-") + language);
        // Screens are taken out directly instead of through their back button, so no closing fade
        // has to be waited for and the next picture shows its own screen over the room.
        layer->removeFromParent();

        auto howto = HowtoLayer::create();
        ASSERT_TRUE(howto);
        scene->addChild(howto);
        run(0.2);
        // One step forward, so the picture shows the page after the first, once the slide has had
        // half a second to finish.
        ASSERT_TRUE(press(howto->getRightArrow()));
        run(0.5);
        shoot(std::string("howto-") + language);
        howto->removeFromParent();

        auto credits = CreditLayer::create();
        ASSERT_TRUE(credits);
        scene->addChild(credits);
        run(0.2);
        shoot(std::string("credits-") + language);
        credits->removeFromParent();
        room->removeFromParent();
    }
}

} // namespace
} // namespace uitest
