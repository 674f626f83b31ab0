// What a tap on the cat and a gathered hairball write into the game record,
// without a room.

#include "ModelTest.h"

#include "engine/base/Random.h"
#include "model/PlayRecords.h"

namespace {

using modeltest::ModelTest;

TEST_F(ModelTest, ATapCountsTowardADreamUpToAHundredAndAnEmptyTapThereStartsAgain) {
    struct Case {
        int hairballs;
        int countBefore;
        int countAfter;
        int emptyTaps;
    };
    // The count stops at 100, so 2 hairballs at 99 give 100, not 101. An empty tap leaves 50 alone
    // but takes 100 back to 0.
    for (const Case c : {Case{3, 0, 3, 0}, Case{0, 50, 50, 1}, Case{2, 99, 100, 0}, Case{4, 100, 100, 0},
                         Case{0, 100, 0, 1}}) {
        // Called again for each case, because the tap counts below expect exactly one tap on a
        // fresh record and clock.
        SetUp();
        data().gameRulesData.dreamTapHairballCount = c.countBefore;
        engine::Clock::advance(7.0);
        recordCatTap(c.hairballs, true);
        EXPECT_EQ(data().gameRulesData.dreamTapHairballCount, c.countAfter) << c.hairballs << " at " << c.countBefore;
        EXPECT_EQ(data().tutorialHairballEmptyCount, c.emptyTaps);
        EXPECT_EQ(data().gameRulesData.lastTapTime, engine::Clock::now());
        EXPECT_EQ(data().foregroundTapCount, 1);
        EXPECT_EQ(data().recordData.tapCount, InfInt(1));
    }
    // At its maximum the total tap count stays put instead of growing.
    data().recordData.tapCount = GameData::kTapCountMax;
    recordCatTap(1, true);
    EXPECT_EQ(data().recordData.tapCount, GameData::kTapCountMax);
}

TEST_F(ModelTest, AnEmptyTapAtAFullCountDrawsTheDreamChanceButABusyRoomNeverTakesIt) {
    for (const bool idle : {false, true}) {
        // The same seed for both passes keeps the result repeatable.
        engine::seedRandom(5);
        int asked = 0;
        for (int i = 0; i < 400; ++i) {
            // Restored before each tap, since an empty tap at 100 starts the count again.
            data().gameRulesData.dreamTapHairballCount = GameData::kDreamTapAppearHairballNum;
            data().gameRulesData.isDreamTapAppear = false;
            recordCatTap(0, idle);
            asked += data().gameRulesData.isDreamTapAppear ? 1 : 0;
        }
        // Five in a hundred with no goods.
        if (idle) {
            // 5% of 400 taps is about 20, well inside these bounds.
            EXPECT_GT(asked, 5);
            EXPECT_LT(asked, 40);
        } else {
            EXPECT_EQ(asked, 0);
        }
    }
}

}  // namespace
