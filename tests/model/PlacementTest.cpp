/*
 * Checks where goods are placed in the room, which of them also choose a window, and how a place
 * and position map to an object type and a layout node. A place stores the position of its chosen
 * object, or -1 for none. Goods are placed one at a time, by opening a story, or all together from
 * the made goods of open stories.
 */
#include "ModelTest.h"

#include "model/Placement.h"
#include "model/ProgressionRules.h"

namespace {

class PlacementTest : public modeltest::ModelTest {};

// A new record has no window chosen, so an untouched window reads as -1.
constexpr int kUnchanged = -1;

TEST_F(PlacementTest, AGoodsGoesToItsPrescribedPlaceAndSomeChooseAWindow) {
    struct Case {
        int goods;
        int place;
        int position;
        int windowPosition;
    };
    // Object types are the goods index plus 1: goods 11 stands at place 2, position 1, as type 12,
    // and chooses window 7.
    const Case cases[] = {
        {0, 7, 0, 0}, {3, 2, 0, kUnchanged}, {11, 2, 1, 7}, {1, 6, 1, kUnchanged},
        {4, 9, 0, kUnchanged}, {5, 10, 1, 1}, {14, 4, 2, 10},
    };
    for (const Case& c : cases) {
        getGameData() = GameData();
        locateGoodsAtPrescribedPlace(c.goods);
        EXPECT_EQ(getPlacementObjectIndex(c.place), c.position) << "goods " << c.goods;
        EXPECT_EQ(getPlacementObjectIndex(getPlacementObjectWindowIndex()), c.windowPosition) << "goods " << c.goods;
        EXPECT_EQ(getPlacementObjectType(c.place, c.position), c.goods + 1);
    }
}

TEST_F(PlacementTest, StoriesFiveToFourteenChooseWindowsOneToTen) {
    for (int story = 5; story < GameData::kStoryNum; ++story) {
        openStory(story);
        EXPECT_TRUE(getStoryData(story).isOpen);
        // Story 5 chooses window 1 and story 14 window 10.
        EXPECT_EQ(getPlacementObjectIndex(getPlacementObjectWindowIndex()), story - 4) << story;
    }
}

TEST_F(PlacementTest, PlacingAllWithNothingMadeOnlyChoosesRoomAndWindow) {
    getStoryData(0).isOpen = true;  // open, but its goods has not been made
    locateGoodsAtPrescribedPlaceAll();
    for (int place = 0; place < GameData::kPlacementPlaceNum; ++place) {
        EXPECT_EQ(getPlacementObjectIndex(place), place <= 1 ? 0 : -1) << place;
    }
}

TEST_F(PlacementTest, PlacingAllPlacesMadeGoodsOfOpenStoriesAndKeepsTheirWindow) {
    for (int goods : {3, 11}) {
        getGoodsData(goods).isUnlock = true;
        getStoryData(goods).isOpen = true;
    }
    // Had its story been open, goods 0 would take place 7 and window 0.
    getGoodsData(0).isUnlock = true;  // made, story still closed
    locateGoodsAtPrescribedPlaceAll();
    EXPECT_EQ(getPlacementObjectIndex(2), 1) << "goods 11 is placed after goods 3";
    EXPECT_EQ(getPlacementObjectIndex(7), -1);
    EXPECT_EQ(getPlacementObjectIndex(getPlacementObjectWindowIndex()), 7);
    EXPECT_EQ(getPlacementObjectIndex(getPlacementObjectRoomIndex()), 0);
    EXPECT_TRUE(isPrescribedPlace());
}

TEST_F(PlacementTest, ListsEndAtTheirFirstZero) {
    // The room has four objects, positions 0 to 3, and the window eleven, positions 0 to 10.
    EXPECT_TRUE(isExistPlacementObject(0, 3));
    EXPECT_FALSE(isExistPlacementObject(0, 4));
    EXPECT_TRUE(isExistPlacementObject(1, 10));
    EXPECT_FALSE(isExistPlacementObject(1, 11));
    EXPECT_EQ(getInstallationPlaceIndex(11), 4);
    EXPECT_FALSE(isPrescribedPlace());
}

TEST_F(PlacementTest, EveryCandidateNamesItsNodeInTheRoomLayout) {
    struct Case {
        int place, position;
        const char* name;
    };
    // Window names do not follow the position directly: position 0 is window01, but position 1 is
    // window06 and position 10 is window15.
    for (const Case& c : {Case{0, 0, "//bg01"}, Case{0, 3, "//bg04"}, Case{1, 0, "//window01"}, Case{1, 1, "//window06"},
                          Case{1, 10, "//window15"}, Case{2, 1, "//goods12_01"}, Case{5, 0, "//goods03_02"},
                          Case{9, 2, "//goods07_02"}, Case{11, 4, "//goods14_04"}}) {
        EXPECT_EQ(getPlacementNodeName(c.place, c.position), c.name) << "place " << c.place << " position " << c.position;
    }
}

} // namespace
