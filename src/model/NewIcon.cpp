/*
 * Recomputes the isNew flags of cats and goods from the current balance, prices and unlock states.
 * The two isExist queries only read the stored flags, so checkNewIcon has to run first whenever
 * one of those inputs has changed.
 */
#include "model/NewIcon.h"

#include "model/GameData.h"

#include <algorithm>

namespace {

bool canPay(const InfInt& price) { return getGameData().currentHoldProduction >= price; }

void checkNewCats() {
    bool found = false;
    for (int cat = 0; cat < GameData::kCatNum; ++cat) {
        auto& data = getCatData(cat);
        data.isNew = false;
        // The first affordable locked cat in index order wins, even if an earlier locked one is
        // still too expensive.
        if (!data.isUnlock && !found && canPay(data.effectedPrice)) {
            data.isNew = true;
            found = true;
        }
        if (cat == 0 && data.isUnlock && data.level == 1 && canPay(data.effectedPrice)) {
            data.isNew = true;
        }
    }
}

// Goods are made in order: a goods is next in line once its predecessor has been made.
bool isNextGoods(int goods) {
    const auto& data = getGoodsData(goods);
    // Testing goods == 0 first keeps the lookup of the predecessor from using index -1.
    return !data.isUnlock && data.makeWaitTime <= 0 && (goods == 0 || getGoodsData(goods - 1).isUnlock);
}

void checkNewGoods() {
    // Clears every mark up front, because the search below returns at its first hit and would
    // leave old marks behind it.
    for (int goods = 0; goods < GameData::kGoodsNum; ++goods) {
        getGoodsData(goods).isNew = false;
    }
    for (int goods = 0; goods < GameData::kGoodsNum; ++goods) {
        if (isNextGoods(goods) && canPay(getGoodsData(goods).effectedPrice)) {
            getGoodsData(goods).isNew = true;
            return;
        }
    }
}

} // namespace

void checkNewIcon() {
    checkNewCats();
    checkNewGoods();
}

bool isExistNewCat() {
    const auto& cats = getGameData().catData;
    return std::any_of(cats.begin(), cats.end(), [](const auto& cat) { return cat.isNew; });
}

bool isExistNewGoods() {
    const auto& goods = getGameData().goodsData;
    return std::any_of(goods.begin(), goods.end(), [](const auto& g) { return g.isNew; });
}
