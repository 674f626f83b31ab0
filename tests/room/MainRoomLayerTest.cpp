// The room as built: placement nodes, stacking order, counter board,
// effects and switching cats.

#include "RoomTest.h"

#include "common/MotionSettings.h"

#include "engine/base/Language.h"
#include "engine/ui/Text.h"
#include "model/Placement.h"
#include "support/LogCapture.h"

namespace {

using roomtest::RoomTest;

// These tests build a room from the fixture layouts, change the game data or call the room
// directly, step the manual clock and then read the resulting nodes. Edits to the game data reach
// the screen only when a frame runs, so a frame() stands between such an edit and its check. Calls
// such as onTap and changeCat act at once, apart from a requested dream state, which waits for the
// next frame. The two tests of a faulty layout skip buildRoom, swap the search paths and expect
// create to return nothing and leave a log line.
TEST_F(RoomTest, ShowsExactlyTheChosenObjectOfEveryPlaceFromTheNextFrame) {
    buildRoom();
    getPlacementObjectIndex(0) = 2;
    getPlacementObjectIndex(2) = -1;
    frame();
    for (int object = 0; object < 4; ++object) {
        EXPECT_EQ(room->getPlacementNode(0, object)->isVisible(), object == 2) << object;
    }
    for (int object = 0; object < GameData::kGoodsNum; ++object) {
        if (engine::Node* node = room->getPlacementNode(2, object)) {
            EXPECT_FALSE(node->isVisible()) << object;
        }
    }
    EXPECT_EQ(room->getPlacementNode(0, 2)->getName(), "bg03");
    EXPECT_EQ(room->getPlacementNode(11, 3)->getName(), "goods08_04");
}

TEST_F(RoomTest, HeightRuleGivesTheFloorZOrdersFrom120Down20) {
    buildRoom();
    struct Case {
        float y;
        int z;
    };
    // The order is 120 - (y - 200) / 5 with the fraction dropped: 450 gives 120 - 50 = 70, and 699
    // gives 20.2, so 20. It is not clamped to the floor, as 100 lies below it and gives 140.
    for (const Case c : {Case{200, 120}, Case{700, 20}, Case{450, 70}, Case{100, 140}, Case{699, 20}}) {
        EXPECT_EQ(room->calcZOrder({300, c.y}), c.z) << c.y;
    }
    // The cats node sorts by a point 16 above it: (516 - 200) / 500 -> 56.
    EXPECT_EQ(room->getCatsNode()->getLocalZOrder(), 56);
}

TEST_F(RoomTest, StacksEffectsDreamBoardAndHairballsInTheirOrder) {
    buildRoom();
    EXPECT_EQ(room->getCleaningEffect()->getLocalZOrder(), 1);
    // From here on the orders lie above 120, the highest that a point on the floor gets, so
    // nothing standing on the floor covers these nodes.
    EXPECT_EQ(room->getBoostEffect()->getLocalZOrder(), 121);
    EXPECT_EQ(room->getDreamOmen()->getLocalZOrder(), 122);
    EXPECT_EQ(room->getDreamBalloon()->getLocalZOrder(), 123);
    EXPECT_EQ(room->getCountBasket()->getParent()->getLocalZOrder(), 124);

    room->onTap(roomtest::kOnCat, 0);
    // Hairballs in flight pass in front of everything, even the counter at 124; the height rule
    // takes over only once they land.
    for (const auto& h : pool().getHairballs()) EXPECT_EQ(h->getLocalZOrder(), 125);
    run(1.3);
    // Landed: lower on the floor is drawn in front of the cat, higher behind.
    const int catZ = room->getCatsNode()->getLocalZOrder();
    for (const auto& h : pool().getHairballs()) {
        EXPECT_EQ(h->getLocalZOrder(), room->calcZOrder(h->getPosition()));
        // The cat's 516 gives 56.8, cut to 56. A hairball needs 57 to be in front, which it
        // reaches at 515 (120 - 63), so between 515 and 516 both share 56; hence the margin of 1.
        EXPECT_EQ(h->getLocalZOrder() > catZ, h->getPositionY() < 516.0f - 1.0f) << h->getPositionY();
    }
}

TEST_F(RoomTest, CounterShowsTheBalanceWithCommasEveryFrame) {
    buildRoom();
    data().currentHoldProduction = amount("1234567");
    frame();
    EXPECT_EQ(room->getCountText()->getString(), "1,234,567");
}

TEST_F(RoomTest, TheCounterIsRemadeOnlyWhenTheBalanceChanges) {
    buildRoom();
    const std::string large = "1" + std::string(300, '0');  // a balance of 301 digits
    data().currentHoldProduction = amount(large);
    frame();
    const std::string shown = room->getCountText()->getString();
    // 301 digits make 100 full groups of three behind a single leading digit, so 100 commas are
    // added.
    EXPECT_EQ(shown.size(), large.size() + 100);
    EXPECT_EQ(shown.substr(0, 5), "1,000");

    // No balance prints as this text, so any rewrite of the label in the next frame would show.
    room->getCountText()->setString("marker");
    frame();
    EXPECT_EQ(room->getCountText()->getString(), "marker") << "an unchanged balance is not converted again";
    data().currentHoldProduction = amount("1000");
    frame();
    EXPECT_EQ(room->getCountText()->getString(), "1,000");
}

TEST_F(RoomTest, BoostEffectRunsExactlyWhileTheBoostLasts) {
    buildRoom();
    EXPECT_FALSE(room->getBoostEffect()->isVisible());
    data().gameRulesData.isBoost = true;
    frame();
    EXPECT_TRUE(room->getBoostEffect()->isVisible());
    data().gameRulesData.isBoost = false;
    frame();
    EXPECT_FALSE(room->getBoostEffect()->isVisible());
}

// With reduced motion the glow holds its first frame for the whole boost,
// and a boost already pulsing comes to rest there when it is switched on.
TEST_F(RoomTest, WithReducedMotionTheBoostsGlowHoldsStill) {
    buildRoom();
    const engine::Node* glow = room->getBoostEffect()->getChildByName("glow");
    ASSERT_NE(glow, nullptr);
    data().gameRulesData.isBoost = true;
    // The pulse has to leave its first frame, where the opacity is 0, or the stillness checked
    // below would prove nothing.
    run(0.25);
    EXPECT_GT(glow->getOpacity(), 0) << "pulsing with motion on";
    setReducedMotion(true);
    frame();
    // Gathered into one flag, so a moving glow fails once instead of once per frame.
    bool still = true;
    for (int i = 0; i < 90; ++i) {
        still = still && glow->getOpacity() == 0;
        frame();
    }
    EXPECT_TRUE(still);
    EXPECT_TRUE(room->getBoostEffect()->isVisible());
    data().gameRulesData.isBoost = false;
    frame();
    EXPECT_FALSE(room->getBoostEffect()->isVisible());
}

TEST_F(RoomTest, SwitchingCatsShowsTheChosenCatAndSendsAWaitingBalloonAway) {
    buildRoom();
    const MainRoomLayer::CatInfo& first = room->getCatInfo(0);
    room->requestDreamState(MainRoomLayer::kDreamStateWait);
    frame();
    // Shown by hand, so that finding it hidden later can only come from the switch.
    room->getDreamOmen()->setVisible(true);

    room->changeCat();  // the chosen cat is the shown cat: nothing changes
    EXPECT_EQ(room->getDreamState(), MainRoomLayer::kDreamStateWait);

    data().currentCatIndex = 1;
    room->changeCat();
    EXPECT_EQ(room->getCurrentCatIndex(), 1);
    EXPECT_FALSE(first.catRoot->isVisible());
    EXPECT_TRUE(room->getCatInfo(1).catRoot->isVisible());
    EXPECT_FALSE(room->getDreamOmen()->isVisible());
    frame();  // the request takes effect on the next frame
    EXPECT_EQ(room->getDreamState(), MainRoomLayer::kDreamStateTimeout);

    // Back to the first cat: its layout is reused, not built again.
    engine::Node* firstRoot = first.catRoot;
    data().currentCatIndex = 0;
    room->changeCat();
    // firstRoot is a copy of the pointer taken before the switch; comparing with first.catRoot
    // would compare the field with itself.
    EXPECT_EQ(room->getCatInfo(0).catRoot, firstRoot);
    EXPECT_TRUE(firstRoot->isVisible());
    EXPECT_EQ(room->getCatsNode()->getChildrenCount(), 2u);
}

TEST_F(RoomTest, ARoomWhoseLayoutLacksANodeIsNotBuilt) {
    testsupport::LogCapture log;
    // The broken folder comes first, so its layouts win, and whatever it lacks is still found in
    // the intact fixtures.
    engine::FileUtils::instance().setSearchPaths({VELUNE_ROOM_FIXTURES "broken/", VELUNE_ROOM_FIXTURES});
    // Layouts read earlier would otherwise be served from the cache and the new search paths would
    // go unnoticed.
    engine::LayoutReader::purgeCache();
    EXPECT_FALSE(MainRoomLayer::create(&rules));
    EXPECT_TRUE(log.contains("has no node \"//hairball_area\""));
}

TEST_F(RoomTest, ARoomWhoseDreamBalloonLacksItsPictureIsNotBuilt) {
    testsupport::LogCapture log;
    // Without the built data folder the balloon's tree misses its picture
    // while its timeline still builds.
    engine::FileUtils::instance().setSearchPaths({VELUNE_ROOM_FIXTURES});
    engine::LayoutReader::purgeCache();
    EXPECT_FALSE(MainRoomLayer::create(&rules));
    EXPECT_TRUE(log.contains("dream_balloon.csb:5: node \"image\": missing image"));
}

TEST_F(RoomTest, DescriptionTellsHairballsAutomaticBatchAndAnimation) {
    buildRoom();
    // Only the clock moves and no frame runs, so no hairballs are added and the three counts stay
    // at 0.
    engine::Clock::advance(10.0);
    EXPECT_EQ(room->getDescription(), "hairballs:   0 /   0 /   0\nautoHairball: 20, 19.98 s\ncatAnim:    1/  59  0 idol_joy");
}

}  // namespace
