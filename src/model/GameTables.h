#pragma once
// The built-in tables of the economy, placement and dreams. Base tables are
// decimal constants per cat or goods row; the step tables are derived from
// them once at launch by initCalcTable and turned into per-level values by
// calcLevelValue (LevelValue.h).

#include "model/GameData.h"
#include "model/InfInt.h"

#include <array>

inline constexpr int kTableRowNum = 15;
inline constexpr int kTableStepNum = 10;

using BaseTable = std::array<InfInt, kTableRowNum>;
using StepTable = std::array<std::array<InfInt, kTableStepNum>, kTableRowNum>;

// [SECTION] Base tables: first six by cat index, last two by goods index.
extern const BaseTable kCatAutoPointBase;
extern const BaseTable kCatAutoPointStep;
extern const BaseTable kCatTapPointBase;
extern const BaseTable kCatTapPointStep;
extern const BaseTable kCatPriceBase;
extern const BaseTable kCatPriceStep;
extern const BaseTable kGoodsPriceBase;
extern const BaseTable kGoodsPriceStep;

// [SECTION] Step tables, step k = 1..10 stored at k - 1; filled by initCalcTable.
extern StepTable catAutoPointTable;
extern StepTable catTapPointTable;
extern StepTable catPriceTable;
extern StepTable goodsPriceTable;

void initCalcTable();

// The two step rules, exposed for their tests: b is the source value of the row.
InfInt calcStepRuleA(const InfInt& b, int k);  // productions
InfInt calcStepRuleB(const InfInt& b, int k);  // prices

// [SECTION] Goods effects, by goods index; curve parameters by parameter row.
inline constexpr std::array<int, kTableRowNum> kGoodsEffectTable{1, 2, 4, 3, 5, 4, 3, 5, 2, 1, 6, 7, 1, 2, 3};
inline constexpr std::array<int, kTableRowNum> kGoodsEffectParamIndex{0, 2, 6, 4, 8, 7, 5, 9, 3, 1, 10, 11, 12, 13, 14};
inline constexpr std::array<float, kTableRowNum> kGoodsEffectBase{
    2.81f, 9.84f, 4.22f, 8.43f, 5.62f, 7.03f, -0.7f, -0.98f, -0.84f, -1.12f, 8.43f, 1.41f, 15.46f, 15.46f, 9.84f};
inline constexpr std::array<float, kTableRowNum> kGoodsEffectGain{
    100, 350, 150, 300, 200, 250, -25, -35, -30, -40, 300, 50, 550, 550, 350};
inline constexpr std::array<float, kTableRowNum> kGoodsEffectLevelScale{
    28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28};

// [SECTION] Placement. Place 0 is the room (backgrounds), 1 the window
// (variants), 2..11 hold goods numbers (goods index + 1). 0 ends a list.
inline constexpr int kPlacementObjectMax = 15;
inline constexpr int kPlacementRoomPlace = 0;
inline constexpr int kPlacementWindowPlace = 1;
inline constexpr std::array<std::array<int, kPlacementObjectMax>, GameData::kPlacementPlaceNum> kPlacementObjectTable{{
    {1, 2, 3, 4},
    {1, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
    {4, 12},
    {10, 13},
    {3, 9, 15},
    {3, 9, 15},
    {1, 2, 11},
    {1, 2, 11},
    {5, 6, 7, 8, 14},
    {5, 6, 7, 8, 14},
    {5, 6, 7, 8, 14},
    {5, 6, 7, 8, 14},
}};
inline constexpr std::array<int, GameData::kPlacementPlaceNum> kInstallationPlaceTable{1, 1, 1, 1, 1, 2, 1, 2, 1, 2, 3, 4};
// Where a goods is set when its story opens, by goods index.
inline constexpr std::array<int, kTableRowNum> kGoodsPrescribedPlace{7, 6, 4, 2, 9, 10, 11, 8, 5, 3, 6, 2, 3, 10, 4};

// Cat number (as in cat asset names) of each cat array index.
inline constexpr std::array<int, kTableRowNum> kCatNoTable{5, 6, 1, 3, 9, 7, 2, 4, 8, 10, 11, 12, 13, 14, 15};

// [SECTION] Dreams, by tier 0..2: pictures, and hairballs paid (inclusive range).
inline constexpr int kDreamTierNum = 3;
inline constexpr std::array<std::array<int, 4>, kDreamTierNum> kDreamImageTable{{{0, 3, 6, 9}, {1, 4, 7, 10}, {2, 5, 8, 11}}};
struct DreamHairballRange {
    int min;
    int max;
};
inline constexpr std::array<DreamHairballRange, kDreamTierNum> kDreamHairballNumRange{{{5, 7}, {10, 12}, {15, 18}}};
