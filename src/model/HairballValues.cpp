/*
 * Adds up one point field over the unlocked cats and passes the total through calcEffectedValue
 * with the matching production effect.
 */
#include "model/HairballValues.h"

#include "model/GameData.h"
#include "model/GoodsEffects.h"

namespace {

enum class PointKind { Auto, Tap };

InfInt sumOfUnlockedCats(PointKind kind) {
    InfInt sum = 0;
    for (int cat = 0; cat < GameData::kCatNum; ++cat) {
        const GameData::CatData& data = getCatData(cat);
        if (data.isUnlock) sum += kind == PointKind::Auto ? data.autoPoint : data.tapPoint;
    }
    return sum;
}

} // namespace

InfInt currentTapHairballValue() {
    // Applying the multiplier to the total truncates only once: at 1.5, two cats with 1 point each
    // give 3, not 1 + 1.
    return calcEffectedValue(sumOfUnlockedCats(PointKind::Tap), GameData::GoodsData::kEffectTapProduction,
                             getGameData().gameRulesData.isBoost);
}

InfInt currentAutoHairballValue() {
    return calcEffectedValue(sumOfUnlockedCats(PointKind::Auto), GameData::GoodsData::kEffectAutoProduction,
                             getGameData().gameRulesData.isBoost);
}
