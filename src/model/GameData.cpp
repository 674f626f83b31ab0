/*
 * Sets the state record's starting values and answers questions about the current cat and how much
 * is unlocked. The arrays have more slots than real entries, so counting stops at the real number
 * passed to countReal.
 */
#include "model/GameData.h"

#include "model/GameTables.h"

#include <algorithm>

namespace {

InfInt decimal(const char* text) {
    InfInt value(0);
    value.fromString(text);
    return value;
}

template <typename Slots, typename Predicate>
int countReal(const Slots& slots, int realNum, Predicate predicate) {
    return static_cast<int>(std::count_if(slots.begin(), slots.begin() + realNum, predicate));
}

} // namespace

// Parsed at run time during static initialisation, so static initialisers in other source files
// cannot rely on these two being ready.
const InfInt GameData::kTapCountMax = decimal("999999999999999999");
const InfInt GameData::kProductionCountMax = decimal("999999999999999999");

GameData::GameData() {
    for (int i = 0; i < kGoodsNum; ++i) {
        // The table's number is cast unchecked, so it must match the enum: index 2 holds 4,
        // kEffectCatPrice.
        goodsData[i].effect = static_cast<GoodsData::Effect>(kGoodsEffectTable[i]);
    }
    placementObjectIndex.fill(-1);
}

GameData::CatData& getCurrentCatData() { return getCatData(getGameData().currentCatIndex); }

int getCurrentCatIndex() { return arrayIndexToIndex(getGameData().currentCatIndex); }
int arrayIndexToIndex(int index) { return index + 1; }
// Not the same as index + 1: array index 0 is cat number 5.
int catArrayIndexToCatNo(int index) { return kCatNoTable[index]; }
int getCurrentCatNo() { return catArrayIndexToCatNo(getGameData().currentCatIndex); }

int getCatUnlockNum() {
    return countReal(getGameData().catData, GameData::kCatNum, [](const auto& cat) { return cat.isUnlock; });
}

int getGoodsUnlockNum() {
    return countReal(getGameData().goodsData, GameData::kGoodsNum, [](const auto& goods) { return goods.isUnlock; });
}

int getStoryUnlockNum() {
    return countReal(getGameData().storyData, GameData::kStoryNum, [](const auto& story) { return story.isOpen; });
}

int getTutorialTapCount() { return 15; }
int getTutorialHairballEmptyCount() { return 13; }
