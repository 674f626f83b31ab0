/*
 * Checks a goods' life from price to finished making: paying starts a timed making, the clock
 * decides when it is done, and a level-up then clears it. Time limits are tested by setting the
 * clock around the start time.
 */
#include "ModelTest.h"

#include "model/ProgressionRules.h"

namespace {

using modeltest::text;

class GoodsRulesTest : public modeltest::ModelTest {};

TEST_F(GoodsRulesTest, GoodsZeroPricesByLevel) {
    struct Case {
        int level;
        const char* price;
    };
    // The prices fit 950 plus the table steps: level 1 is 950 + 403 = 1353, and level 10 is 950 +
    // 10055 + 101 = 11106. From level 100 on nothing is for sale and the price is 0.
    for (const Case& c : {Case{0, "1051"}, Case{1, "1353"}, Case{10, "11106"}, Case{100, "0"}, Case{120, "0"}}) {
        setGoodsLevel(0, c.level);
        EXPECT_EQ(text(getGoodsData(0).price), c.price) << c.level;
    }
    EXPECT_EQ(getGoodsData(0).level, 100) << "clamped";
}

TEST_F(GoodsRulesTest, AMakingTakesThirtySecondsAndIsPaidUpFront) {
    setGoodsLevel(0, 0);
    setBalance("1051");
    ASSERT_TRUE(isCanLevelUpGoods(0));
    makeGoods(0);
    EXPECT_EQ(text(data().currentHoldProduction), "0");
    EXPECT_TRUE(isMakingGoods(0));
    struct Step {
        double at;
        bool finished;
        double left;
    };
    // At exactly 30 s nothing is left, yet the making is not finished; it must be past its time.
    // The time left then goes below zero and is not clamped.
    for (const Step& s : {Step{29, false, 1}, Step{30, false, 0}, Step{31, true, -1}}) {
        engine::Clock::set(modeltest::kStartTime + s.at);
        EXPECT_EQ(isMakeFinish(0), s.finished) << s.at;
        EXPECT_DOUBLE_EQ(getMakeWaitTime(0), s.left) << s.at;
    }
}

TEST_F(GoodsRulesTest, FinishingRaisesTheLevelAndEveryTwentiethPromptsTheAdvertisement) {
    setGoodsLevel(5, 18);
    getGoodsData(5).isNew = true;
    makeGoods(5);
    levelUpGoods(5);
    const auto& goods = getGoodsData(5);
    EXPECT_TRUE(goods.isUnlock);
    EXPECT_FALSE(goods.isNew);
    EXPECT_EQ(goods.level, 19);
    EXPECT_FALSE(isMakingGoods(5));
    EXPECT_EQ(data().boostInducementRequest, 0);
    // Raises the level again without a new making: levelUpGoods itself checks neither the timer
    // nor that a making runs.
    levelUpGoods(5);
    EXPECT_EQ(data().boostInducementRequest, 1) << "level 20";
}

TEST_F(GoodsRulesTest, AffordableBelowTheLastLevel) {
    // The price is 0 at the last level, so the level and not the balance must refuse.
    setGoodsLevel(0, 100);
    setBalance("999999999999999999999");
    EXPECT_FALSE(isCanLevelUpGoods(0));
    setGoodsLevel(0, 1);
    setBalance("1352");
    EXPECT_FALSE(isCanLevelUpGoods(0));
    setBalance("1353");
    EXPECT_TRUE(isCanLevelUpGoods(0));
}

TEST_F(GoodsRulesTest, TimeReductionHalvesWhatIsLeft) {
    makeGoods(0);                      // 30 s, started now
    // A finished making must keep its length, or its end would move.
    getGoodsData(1).makeWaitTime = 30;  // started long ago: finished
    getGoodsData(1).makeStartTime = modeltest::kStartTime - 100;
    engine::Clock::advance(10);
    // Set after the clock moved, so that the whole 0.0015 s is still left; half of it, 0.00075, is
    // raised to 0.001.
    getGoodsData(2).makeStartTime = engine::Clock::now();  // almost done: never below 0.001
    getGoodsData(2).makeWaitTime = 0.0015;
    goodsMakeTimeRedctionAll();
    // The stored length counts from the start: 10 s passed plus half of the 20 s left makes 20.
    EXPECT_DOUBLE_EQ(getGoodsData(0).makeWaitTime, 20);  // 20 left becomes 10
    EXPECT_DOUBLE_EQ(getGoodsData(1).makeWaitTime, 30);
    EXPECT_DOUBLE_EQ(getGoodsData(2).makeWaitTime, 0.001);
    EXPECT_DOUBLE_EQ(getGoodsData(3).makeWaitTime, 0) << "not making";
}

} // namespace
