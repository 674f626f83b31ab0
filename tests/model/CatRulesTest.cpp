/*
 * Checks how a cat's level sets its price and production, and what buying a level or selecting a
 * cat changes in the shared game record. Levels are set directly to reach a boundary, then the
 * rule functions run and the record, the pending prompt and the reported analytics events are
 * compared.
 */
#include "ModelTest.h"

#include "model/ProgressionRules.h"
#include "support/FakeHostActivity.h"

namespace {

using modeltest::text;
using testsupport::AnalyticsEvent;

class CatRulesTest : public modeltest::ModelTest {};

TEST_F(CatRulesTest, CatZeroPricesAndProductionsByLevel) {
    struct Case {
        int level;
        const char* price;  // of the next level
        const char* autoPoint;
        const char* tapPoint;
    };
    // The rows fit a fixed base plus, for each full ten levels, the tenth step, plus the step
    // reached within the current ten. Price at level 10: 50 + 5805 + 58 = 5913. Auto points at
    // level 299: 11 + 29 x 71 + 70 = 2140.
    const Case cases[] = {
        {0, "108", "82", "59"},  // level 0 produces like level 10 (locked cats are not counted)
        {1, "283", "25", "14"},
        {2, "573", "36", "23"},
        {9, "5855", "81", "58"},
        {10, "5913", "82", "59"},  // a decade done: the tenth step once, then step 1
        {299, "174200", "2140", "1682"},
        {300, "0", "2141", "1683"},  // nothing left to buy
    };
    for (const Case& c : cases) {
        setCatLevel(0, c.level);
        const auto& cat = getCatData(0);
        EXPECT_EQ(text(cat.price), c.price) << "level " << c.level;
        EXPECT_EQ(text(cat.effectedPrice), c.price) << "no goods, no discount";
        EXPECT_EQ(text(cat.autoPoint), c.autoPoint) << "level " << c.level;
        EXPECT_EQ(text(cat.tapPoint), c.tapPoint) << "level " << c.level;
    }
}

TEST_F(CatRulesTest, LevelsAreClampedToTheirRange) {
    setCatLevel(1, 350);
    EXPECT_EQ(getCatData(1).level, 300);
    EXPECT_EQ(text(getCatData(1).price), "0");
    setCatLevel(1, -3);
    EXPECT_EQ(getCatData(1).level, 0);
}

TEST_F(CatRulesTest, AffordableUpToTheLastLevel) {
    setCatLevel(0, 0);
    setBalance("107");
    EXPECT_FALSE(isCanLevelUpCat(0));
    setBalance("108");
    EXPECT_TRUE(isCanLevelUpCat(0)) << "a balance equal to the price is enough";
    setCatLevel(0, 300);
    setBalance("999999999999999999999");
    // The price at the last level is 0, so comparing it with the balance would say yes; the level
    // itself has to be checked.
    EXPECT_FALSE(isCanLevelUpCat(0));
}

TEST_F(CatRulesTest, JoiningPaysPromptsAShareRefillsTheStockAndReports) {
    // The fake host must exist before the level-up so that it receives the event.
    testsupport::FakeHostActivity host;
    setCatLevel(1, 0);
    // Exactly the joining price plus the first level, so a remainder of 0 shows that both were
    // charged and nothing else.
    setBalance("3052");
    // Set below the maximum, and isNew set by hand, so that the refill and the clearing can be
    // seen.
    data().gameRulesData.tapHairballNum = 5;
    getCatData(1).isNew = true;
    levelUpCat(1);
    const auto& cat = getCatData(1);
    EXPECT_TRUE(cat.isUnlock);
    EXPECT_FALSE(cat.isNew);
    EXPECT_EQ(cat.level, 1);
    EXPECT_EQ(text(data().currentHoldProduction), "0") << "2749 + 303 for level 1";
    EXPECT_EQ(data().boostInducementRequest, 2);
    EXPECT_EQ(data().gameRulesData.tapHairballNum, GameData::kTapHairballMax);
    EXPECT_EQ(cat.lastSelectTime, modeltest::kStartTime);
    EXPECT_EQ(host.events, (std::vector<AnalyticsEvent>{{"GameCount", "UnlockCat", "2", 1}}));
}

TEST_F(CatRulesTest, EveryThirtiethLevelPromptsTheAdvertisement) {
    testsupport::FakeHostActivity host;
    // Unlocked beforehand, because a joining cat would leave request 2 and report an event of its
    // own.
    getCatData(1).isUnlock = true;
    setCatLevel(1, 28);
    setBalance("99999999");
    levelUpCat(1);
    EXPECT_EQ(data().boostInducementRequest, 0) << "level 29";
    levelUpCat(1);
    EXPECT_EQ(data().boostInducementRequest, 1) << "level 30";
    EXPECT_TRUE(host.events.empty()) << "the cat had joined before";
}

TEST_F(CatRulesTest, SelectingStampsBothCatsAndLeaveLimitIsOneDay) {
    data().currentCatIndex = 0;
    catSelect(3);
    EXPECT_EQ(data().currentCatIndex, 3);
    // The cat being left is stamped too, so its absence counts from the moment of the switch.
    EXPECT_EQ(getCatData(0).lastSelectTime, modeltest::kStartTime);
    EXPECT_EQ(getCatData(3).lastSelectTime, modeltest::kStartTime);
    // The limit is inclusive: 86399.5 s is still within the day, 86400 s reaches it.
    engine::Clock::advance(86399.5);
    EXPECT_FALSE(isCatLeaveLimit(3));
    engine::Clock::advance(0.5);
    EXPECT_TRUE(isCatLeaveLimit(3)) << "exactly 24 hours";
}

} // namespace
