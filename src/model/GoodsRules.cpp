/*
 * Runs the level and making cycle of goods on the shared game data: starting a making deducts the
 * price and records a timer, and completing it unlocks the goods and raises the level. A level
 * change recomputes price and effect value, then re-prices all cats or goods if the effect touches
 * prices. A positive makeWaitTime is what marks a making as in progress.
 */
#include "model/GoodsRules.h"

#include "engine/base/Clock.h"
#include "model/BoostInducement.h"
#include "model/GameData.h"
#include "model/GameTables.h"
#include "model/GoodsEffects.h"
#include "model/LevelValue.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kBoostLevelInterval = 20;
constexpr double kMakeWaitTimeMin = 0.001;

// Saturating curve: level 0 gives the base, and higher levels approach base + gain; at a level
// equal to the scale, growth is about 0.63.
float effectValueAtLevel(int goods, int level) {
    const int row = kGoodsEffectParamIndex[goods];
    const float growth = 1.0f - std::exp(-static_cast<float>(level) / kGoodsEffectLevelScale[row]);
    return roundHalfAwayFromZero(kGoodsEffectBase[row] + kGoodsEffectGain[row] * growth, 100.0f);
}

void repriceCats() {
    for (int cat = 0; cat < GameData::kCatNum; ++cat) {
        auto& data = getCatData(cat);
        data.effectedPrice = calcEffectedValue(data.price, GameData::GoodsData::kEffectCatPrice, false);
    }
}

void repriceGoods() {
    for (int goods = 0; goods < GameData::kGoodsNum; ++goods) {
        auto& data = getGoodsData(goods);
        data.effectedPrice = calcEffectedValue(data.price, GameData::GoodsData::kEffectGoodsPrice, false);
    }
}

} // namespace

void setGoodsLevel(int goods, int level) {
    auto& data = getGoodsData(goods);
    data.level = std::clamp(level, 0, GameData::kGoodsLevelMax);
    data.price = calcLevelValue(kGoodsPriceBase, goodsPriceTable, goods, data.level + 1, GameData::kGoodsLevelMax);
    data.effectedPrice = calcEffectedValue(data.price, GameData::GoodsData::kEffectGoodsPrice, false);
    data.effectValue = effectValueAtLevel(goods, data.level);
    data.isLevelChanged = true;
    // Must follow the effectValue update, because re-pricing sums the stored effect values of
    // unlocked goods.
    if (data.effect == GameData::GoodsData::kEffectCatPrice) {
        repriceCats();
    } else if (data.effect == GameData::GoodsData::kEffectGoodsPrice) {
        repriceGoods();
    }
}

void makeGoods(int goods) {
    auto& data = getGoodsData(goods);
    getGameData().currentHoldProduction -= data.effectedPrice;
    data.makeStartTime = engine::Clock::now();
    data.makeWaitTime = kGoodsMakeTime;
}

void levelUpGoods(int goods) {
    auto& data = getGoodsData(goods);
    // Set before setGoodsLevel, whose re-pricing counts unlocked goods only.
    data.isUnlock = true;
    data.isNew = false;
    setGoodsLevel(goods, data.level + 1);
    data.makeWaitTime = 0;
    if (data.level % kBoostLevelInterval == 0) {
        requestADBoostInducement();
    }
}

bool isMakingGoods(int goods) { return getGoodsData(goods).makeWaitTime > 0; }

double getMakeWaitTime(int goods) {
    const auto& data = getGoodsData(goods);
    return data.makeStartTime + data.makeWaitTime - engine::Clock::now();
}

bool isMakeFinish(int goods) { return isMakingGoods(goods) && getMakeWaitTime(goods) < 0; }

bool isCanLevelUpGoods(int goods) {
    const auto& data = getGoodsData(goods);
    return getGameData().currentHoldProduction >= data.effectedPrice && data.level < GameData::kGoodsLevelMax;
}

void goodsMakeTimeRedctionAll() {
    const double now = engine::Clock::now();
    for (int goods = 0; goods < GameData::kGoodsNum; ++goods) {
        auto& data = getGoodsData(goods);
        if (data.makeWaitTime <= 0) {
            continue;
        }
        // makeWaitTime counts from makeStartTime, so half the time left comes off the total: with
        // 10 of 30 seconds gone, the total becomes 20 and 10 remain.
        const double left = data.makeWaitTime - (now - data.makeStartTime);
        if (left > 0) {
            data.makeWaitTime -= left * 0.5;
        }
        // At zero or below, isMakingGoods would turn false and isMakeFinish could not report the
        // paid making.
        data.makeWaitTime = std::max(data.makeWaitTime, kMakeWaitTimeMin);
    }
}
