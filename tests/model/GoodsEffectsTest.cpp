/*
 * Checks the path from a goods' level to its effect percent, from there to the summed rate of one
 * effect, and on to the multiplier applied to production and prices. Since one goods can change
 * the price of others, the last tests check that stored prices follow when a discount changes.
 */
#include "ModelTest.h"

#include "model/ProgressionRules.h"

namespace {

using G = GameData::GoodsData;
using modeltest::text;

class GoodsEffectsTest : public modeltest::ModelTest {
protected:
    // An unlocked goods of the given effect with the given percent.
    static void own(int goods, float effectValue) {
        // Writes the percent straight into the record, past the level curve; a later setGoodsLevel
        // on the same goods would replace it.
        getGoodsData(goods).isUnlock = true;
        getGoodsData(goods).effectValue = effectValue;
    }
};

TEST_F(GoodsEffectsTest, EffectValuesFollowTheLevelCurve) {
    struct Case {
        int goods;
        int level;
        float effectValue;
    };
    const Case cases[] = {
        {3, 0, 5.62f},   // boost, curve row 4: the base
        {3, 1, 12.64f},  // 5.62 + 200 (1 - e^(-1/28))
        {4, 1, -1.89f},  // goods price, row 8: a discount
        {2, 1, -1.58f},  // cat price, row 6
    };
    for (const Case& c : cases) {
        setGoodsLevel(c.goods, c.level);
        EXPECT_FLOAT_EQ(getGoodsData(c.goods).effectValue, c.effectValue) << c.goods << " at " << c.level;
        EXPECT_TRUE(getGoodsData(c.goods).isLevelChanged);
    }
}

TEST_F(GoodsEffectsTest, RatesSumUnlockedSlotsOfOneEffect) {
    own(1, 5.62f);  // tap production
    own(8, 8.43f);  // tap production
    // Its large percent would stand out in the sum if locked goods were counted.
    getGoodsData(13).effectValue = 100.0f;  // tap production, but locked
    own(3, 12.64f);  // boost
    EXPECT_FLOAT_EQ(getGoodsEffectRate(G::kEffectTapProduction), 14.05f);
    // Boost and dream production start from 200 percent without any goods, so the 12.64 of goods 3
    // gives 212.64.
    EXPECT_FLOAT_EQ(getBoostEffectRate(), 212.64f);
    EXPECT_FLOAT_EQ(getDreamProductionEffectRate(), 200.0f);
    EXPECT_FLOAT_EQ(getDreamTapAppearEffectRate(), 5.0f);
    setGoodsLevel(13, 0);
    EXPECT_FLOAT_EQ(getGoodsEffectRate(G::kEffectTapProduction), 14.05f) << "a level-0 goods is locked";
}

TEST_F(GoodsEffectsTest, CalcEffectedValueAppliesRoundedMultipliers) {
    struct Case {
        const char* name;
        float tapRate;    // one tap-production goods
        float boostRate;  // one boost goods, 0 for none
        const char* value;
        G::Effect effect;
        bool withBoost;
        const char* result;
    };
    // The final multiplier is rounded to three decimals and the product is cut to a whole number:
    // 1.0562 becomes 1.056, so 1000 gives 1056 and 7 gives 7.392, cut to 7. Without rounding the
    // boost first, the third row would give 2246 instead of 2250.
    const Case cases[] = {
        {"tap goods", 5.62f, 0, "1000", G::kEffectTapProduction, false, "1056"},
        {"tap goods in a boost", 5.62f, 0, "1000", G::kEffectTapProduction, true, "2112"},
        // the boost 2.1264 rounds to 2.13 first; then 1.0562 x 2.13 = 2.2497 rounds to 2.25
        {"tap and boost goods in a boost", 5.62f, 12.64f, "1000", G::kEffectTapProduction, true, "2250"},
        {"truncated", 5.62f, 0, "7", G::kEffectTapProduction, false, "7"},
        {"many limbs", 5.62f, 0, "123456789012345678901", G::kEffectTapProduction, false, "130370369197037036919"},
        {"no effect", 5.62f, 0, "1000", G::kEffectNone, false, "1000"},
        {"the boost effect alone changes nothing", 5.62f, 12.64f, "1000", G::kEffectBoost, false, "1000"},
        {"dreams pay double", 0, 0, "1000", G::kEffectDreamProduction, false, "2000"},
        {"no auto goods", 5.62f, 0, "1000", G::kEffectAutoProduction, false, "1000"},
    };
    for (const Case& c : cases) {
        // A goods owned in one case would otherwise still count in the next.
        getGameData() = GameData();
        own(1, c.tapRate);
        if (c.boostRate != 0) own(3, c.boostRate);
        EXPECT_EQ(text(calcEffectedValue(modeltest::ModelTest::amount(c.value), c.effect, c.withBoost)), c.result)
            << c.name;
    }
}

TEST_F(GoodsEffectsTest, PriceDiscountsRepriceEverythingTheyTouch) {
    // Unlocked by hand, since setting a level does not unlock and a locked discount would not
    // count.
    getGoodsData(4).isUnlock = true;  // goods price
    getGoodsData(2).isUnlock = true;  // cat price
    setCatLevel(0, 0);
    setGoodsLevel(0, 0);
    setGoodsLevel(4, 1);
    // Goods 0 was priced before the discount existed, so goods 4 must reprice it. Only the
    // effected price moves; the list price stays 1051.
    EXPECT_EQ(text(getGoodsData(0).effectedPrice), "1031") << "1051 x 0.981";
    EXPECT_EQ(text(getGoodsData(0).price), "1051");
    setGoodsLevel(2, 1);
    EXPECT_EQ(text(getCatData(0).effectedPrice), "106") << "108 x 0.984";
}

TEST_F(GoodsEffectsTest, UpdateLevelDataReflectsEveryGoodsWhateverTheOrder) {
    // Levels are written directly, so prices and points are stale until updateLevelData works them
    // out.
    getCatData(0).level = 1;
    getGoodsData(0).level = 1;
    // A single pass in index order would price goods 0 before the percent of goods 4 is known.
    for (int goods : {2, 4}) {  // both come after the prices they change
        getGoodsData(goods).isUnlock = true;
        getGoodsData(goods).level = 1;
    }
    updateLevelData();
    EXPECT_EQ(text(getCatData(0).effectedPrice), "278") << "283 x 0.984";
    EXPECT_EQ(text(getGoodsData(0).effectedPrice), "1327") << "1353 x 0.981";
    EXPECT_EQ(text(getCatData(0).tapPoint), "14");
}

} // namespace
