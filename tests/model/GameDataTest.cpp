/*
 * Checks the game record as it is before any rule has run, and the small lookups over it: index
 * conversions, unlock counts and constants. The record has more slots than the game uses, so
 * several tests write into spare slots to show that they are ignored.
 */
#include "ModelTest.h"

#include <algorithm>

namespace {

using Effect = GameData::GoodsData::Effect;
using modeltest::text;

class GameDataTest : public modeltest::ModelTest {};

TEST_F(GameDataTest, AFreshRecordHasNoCatYet) {
    // Only the reset of a new game lets cat 0 join at level 1.
    EXPECT_FALSE(getCatData(0).isUnlock);
    EXPECT_EQ(getCatData(0).level, 0);
    EXPECT_EQ(data().gameRulesData.tapHairballNum, GameData::kTapHairballMax);
    EXPECT_TRUE(data().settingData.isBGM && data().settingData.isSE && data().settingData.isNotification);
    // -1 marks a place with no object, since 0 is a valid index.
    EXPECT_TRUE(std::all_of(data().placementObjectIndex.begin(), data().placementObjectIndex.end(),
                            [](int index) { return index == -1; }));
    EXPECT_EQ(text(data().currentHoldProduction), "0");
}

TEST_F(GameDataTest, GoodsTakeTheirEffectFromTheTableAndSpareSlotsNone) {
    for (int goods = 0; goods < GameData::kGoodsNum; ++goods) {
        EXPECT_EQ(getGoodsData(goods).effect, kGoodsEffectTable[goods]) << goods;
    }
    // Slots past the real goods must have no effect, or they could add to a sum of effects.
    for (int goods = GameData::kGoodsNum; goods < GameData::kGoodsSlotNum; ++goods) {
        EXPECT_EQ(getGoodsData(goods).effect, GameData::GoodsData::kEffectNone) << goods;
    }
    // Goods 3 improves the boost along curve row 4.
    EXPECT_EQ(getGoodsData(3).effect, GameData::GoodsData::kEffectBoost);
    // The effect's kind and its curve row are looked up separately, so a change of one table must
    // be matched in the others.
    EXPECT_EQ(kGoodsEffectParamIndex[3], 4);
    EXPECT_FLOAT_EQ(kGoodsEffectBase[4], 5.62f);
    EXPECT_FLOAT_EQ(kGoodsEffectGain[4], 200.0f);
}

TEST_F(GameDataTest, CatNumbersAndOneBasedIndices) {
    // Cat numbers follow their own order and are not the array index plus one; the one-based index
    // below is.
    EXPECT_EQ(catArrayIndexToCatNo(2), 1);
    EXPECT_EQ(catArrayIndexToCatNo(0), 5);
    data().currentCatIndex = 2;
    EXPECT_EQ(getCurrentCatIndex(), 3);
    EXPECT_EQ(getCurrentCatNo(), 1);
    // Comparing addresses shows that the current cat is the record's own element, so writes
    // through it reach the record.
    EXPECT_EQ(&getCurrentCatData(), &getCatData(2));
    EXPECT_EQ(arrayIndexToIndex(14), 15);
}

TEST_F(GameDataTest, UnlockCountsSeeOnlyTheRealSlots) {
    getCatData(0).isUnlock = true;
    getCatData(14).isUnlock = true;
    // Slot 15 is the first spare cat slot, just past the last real one at 14; goods slot 31 and
    // story slot 20 below are spare as well.
    getCatData(15).isUnlock = true;
    getGoodsData(3).isUnlock = true;
    getGoodsData(31).isUnlock = true;
    getStoryData(20).isOpen = true;
    EXPECT_EQ(getCatUnlockNum(), 2);
    EXPECT_EQ(getGoodsUnlockNum(), 1);
    EXPECT_EQ(getStoryUnlockNum(), 0);
}

TEST_F(GameDataTest, ConstantsHoldTheirValues) {
    EXPECT_EQ(text(GameData::kTapCountMax), "999999999999999999");
    EXPECT_EQ(text(GameData::kProductionCountMax), "999999999999999999");
    // The f suffix matters: the comparison is exact, and the same digits as a double would not
    // equal the stored float.
    EXPECT_EQ(GameData::kResumeAddNumPerCount, 0.5555556f);
    EXPECT_EQ(getTutorialTapCount(), 15);
    EXPECT_EQ(getTutorialHairballEmptyCount(), 13);
}

} // namespace
