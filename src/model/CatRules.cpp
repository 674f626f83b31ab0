/*
 * Applies cat purchases and room choices directly to the game data. Levels change through
 * setCatLevel, which derives price and productions from the tables, so writing the level field
 * alone would leave them stale. levelUpCat pays, raises the level and then triggers the prompts
 * and the joining steps.
 */
#include "model/CatRules.h"

#include "common/Common.h"
#include "engine/base/Clock.h"
#include "model/BoostInducement.h"
#include "model/GameData.h"
#include "model/GameTables.h"
#include "model/GoodsEffects.h"
#include "model/LevelValue.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kBoostLevelInterval = 30;
constexpr double kLeaveLimitSeconds = 86400.0;

// A cat has just joined: a share prompt, a full tap stock and the report.
void welcomeCat(int cat) {
    requestSNSBoostInducement();
    getCatData(cat).lastSelectTime = engine::Clock::now();
    getGameData().gameRulesData.tapHairballNum = GameData::kTapHairballMax;
    Common::analyticsSendEvent("GameCount", "UnlockCat", std::to_string(arrayIndexToIndex(cat)), 1);
}

} // namespace

void setCatLevel(int cat, int level) {
    auto& data = getCatData(cat);
    data.level = std::clamp(level, 0, GameData::kCatLevelMax);
    // The price is that of the next level, hence level + 1, while the productions belong to the
    // level reached.
    data.price = calcLevelValue(kCatPriceBase, catPriceTable, cat, data.level + 1, GameData::kCatLevelMax);
    // Goods effects enter as they stand now, so a later goods change needs this value computed
    // again.
    data.effectedPrice = calcEffectedValue(data.price, GameData::GoodsData::kEffectCatPrice, false);
    data.autoPoint = calcLevelValue(kCatAutoPointBase, catAutoPointTable, cat, data.level, GameData::kCatLevelMax);
    data.tapPoint = calcLevelValue(kCatTapPointBase, catTapPointTable, cat, data.level, GameData::kCatLevelMax);
}

void levelUpCat(int cat) {
    auto& data = getCatData(cat);
    // Paying comes first, because setCatLevel overwrites effectedPrice with the price of the
    // following level.
    getGameData().currentHoldProduction -= data.effectedPrice;
    const bool wasUnlocked = data.isUnlock;
    data.isUnlock = true;
    data.isNew = false;
    setCatLevel(cat, data.level + 1);
    // Tests the new level, so the prompt is requested on reaching 30, 60 and so on.
    if (data.level % kBoostLevelInterval == 0) {
        requestADBoostInducement();
    }
    if (!wasUnlocked) {
        welcomeCat(cat);
    }
}

bool isCanLevelUpCat(int cat) {
    const auto& data = getCatData(cat);
    return getGameData().currentHoldProduction >= data.effectedPrice && data.level < GameData::kCatLevelMax;
}

void catSelect(int cat) {
    const double now = engine::Clock::now();
    // The cat being left is stamped before currentCatIndex moves on.
    getCurrentCatData().lastSelectTime = now;
    getCatData(cat).lastSelectTime = now;
    getGameData().currentCatIndex = cat;
}

bool isCatLeaveLimit(int cat) { return getCatData(cat).lastSelectTime + kLeaveLimitSeconds <= engine::Clock::now(); }
