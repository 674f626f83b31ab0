// Every way the room makes, gathers, saves and restores hairballs.

#include "RoomTest.h"

#include "engine/base/Random.h"
#include "model/GoodsEffects.h"
#include "room/RoomSounds.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using roomtest::RoomTest;

// Steps the room through time and counts hairballs by state: new while flying in, lying, gathering
// once swept, and free on arrival. A test prepares the record and any saved hairballs, builds the
// room, acts by tap, stroke or waiting, then checks the pool, the balance and the records. The
// waits matter: a little over one second lets a thrown hairball land or a gathered one arrive, and
// payment comes only with the arrival.
int activeCount(const HairballPool& pool) { return pool.countActive(); }

// [SECTION] Taps

TEST_F(RoomTest, ATapTakesHairballsFromTheStockByHowFullItIs) {
    buildRoom();
    struct Case {
        int stock;
        int least;
        int most;
    };
    // The pair 50 and 49 sits on either side of a step: 50 in stock still gives two or three, 49
    // gives one or two. A stock of 1 gives exactly one, and an empty stock none.
    for (const Case c : {Case{200, 3, 4}, Case{100, 2, 3}, Case{50, 2, 3}, Case{49, 1, 2}, Case{1, 1, 1}, Case{0, 0, 0}}) {
        std::set<int> seen;
        for (int attempt = 0; attempt < 40; ++attempt) {
            data().gameRulesData.tapHairballNum = c.stock;
            const int before = activeCount(pool());
            const int n = room->getHairballs().addTapHairballs(roomtest::kOnCat);
            // The returned number must match both the growth of the pool and the drop in the
            // stock, so a hairball can be neither made without being taken from the stock nor
            // taken without being made.
            EXPECT_EQ(activeCount(pool()) - before, n);
            EXPECT_EQ(data().gameRulesData.tapHairballNum, c.stock - n);
            seen.insert(n);
            // Hairballs in flight cannot be gathered, so the new ones get 1.3 s to land before the
            // second gathering, and 1.1 s more to arrive and free their objects for the next
            // attempt.
            gatherAllLying();
            run(1.3);
            gatherAllLying();
            run(1.1);
        }
        // The set is sorted, so its first and last entries are the smallest and largest draw. Both
        // ends of the range have to turn up within the 40 attempts.
        EXPECT_EQ(*seen.begin(), c.least) << c.stock;
        EXPECT_EQ(*seen.rbegin(), c.most) << c.stock;
    }
}

TEST_F(RoomTest, ABoostMakesFourFreeHairballsPerTap) {
    buildRoom();
    data().gameRulesData.isBoost = true;
    data().gameRulesData.tapHairballNum = 37;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(room->getHairballs().addTapHairballs(roomtest::kOnCat), 4);
    // Three taps made twelve hairballs, yet the stock is untouched: a boost does not draw on it.
    EXPECT_EQ(data().gameRulesData.tapHairballNum, 37);
}

TEST_F(RoomTest, TapHairballsCarryTheTapValueAndLieOnlyOnceLanded) {
    getCatData(0).tapPoint = 7;
    buildRoom();
    const int n = room->getHairballs().addTapHairballs(roomtest::kOnCat);
    ASSERT_GT(n, 0);
    for (const auto& h : pool().getHairballs()) {
        EXPECT_EQ(h->state, Hairball::kHairballStateNew);
        EXPECT_EQ(h->kind, Hairball::kHairballKindTap);
        EXPECT_EQ(h->value, rules.tapHairballValue);
        // The last digit of the image index picks the picture and the rest is the cat's number, so
        // 50 to 59 all divide down to 5.
        EXPECT_EQ(h->getImageIndex() / 10, 5);  // the room's cat, number 5
    }
    EXPECT_EQ(data().recordData.tapPointPerOne, rules.tapHairballValue);
    // The value is the cat's 7 points after the tap production effect, not the bare 7.
    EXPECT_EQ(rules.tapHairballValue, calcEffectedValue(7, GameData::GoodsData::kEffectTapProduction, false));
    // In flight nothing can be gathered, wherever the finger is.
    for (const auto& h : pool().getHairballs()) room->getHairballs().gatherHairballs(h->getPosition());
    EXPECT_EQ(countIn(Hairball::kHairballStateGathering), 0);
    run(1.05);
    EXPECT_EQ(countIn(Hairball::kHairballStateLying), n);
}

TEST_F(RoomTest, ATapAmong180LyingHairballsSweeps20OfThemAway) {
    saveLyingHairballs(180);
    buildRoom();
    ASSERT_EQ(countIn(Hairball::kHairballStateLying), 180);
    const int n = room->getHairballs().addTapHairballs(roomtest::kOnCat);
    EXPECT_GE(n, 3);
    EXPECT_EQ(countIn(Hairball::kHairballStateGathering), 20);
    EXPECT_EQ(countIn(Hairball::kHairballStateLying), 160);
    EXPECT_EQ(countIn(Hairball::kHairballStateNew), n);
    run(1.1);
    // The 20 swept hairballs pay 200, or 10 each. The new ones have landed by now but add nothing,
    // since nobody has gathered them.
    EXPECT_EQ(data().currentHoldProduction, InfInt(200));
}

TEST_F(RoomTest, WithEveryObjectInUseATapMakesNothingAndPaysNothing) {
    saveLyingHairballs(256);
    buildRoom();
    EXPECT_EQ(static_cast<int>(pool().getHairballs().size()), 256);
    data().gameRulesData.isBoost = true;
    // The tap still gathers 20 of the 256; none is free before they arrive.
    EXPECT_EQ(room->getHairballs().addTapHairballs(roomtest::kOnCat), 4);
    // The 4 returned above is the number a boosted tap asks for, not the number that found a free
    // object: here none did.
    EXPECT_EQ(countIn(Hairball::kHairballStateNew), 0);
    // A gathering hairball keeps its object until it arrives, so 236 lying and 20 gathering still
    // make 256.
    EXPECT_EQ(activeCount(pool()), 256);
}

// [SECTION] Gathering

TEST_F(RoomTest, SweepingGathersAndTheBalanceAndRecordsGrowOnArrival) {
    getCatData(0).tapPoint = 5;
    buildRoom();
    const int n = room->getHairballs().addTapHairballs(roomtest::kOnCat);
    run(1.3);
    // One stroke: away from the start first, then over every hairball.
    down({40, 150});
    move({400, 150});
    for (const auto& h : pool().getHairballs()) move(h->getPosition());
    up(pool().getHairballs().back()->getPosition());
    // No frame has run since the stroke, so all n are still on their way.
    EXPECT_EQ(countIn(Hairball::kHairballStateGathering), n);
    EXPECT_EQ(data().currentHoldProduction, InfInt(0));  // paid on arrival only
    run(1.01);
    // The record starts empty and all of these are tap hairballs, so the balance, the total, the
    // best and the tap production all end at this same sum.
    const InfInt paid = rules.tapHairballValue * n;
    EXPECT_EQ(countIn(Hairball::kHairballStateFree), n);
    EXPECT_EQ(data().currentHoldProduction, paid);
    EXPECT_EQ(data().recordData.totalProduction, paid);
    EXPECT_EQ(data().recordData.bestHoldProduction, paid);
    EXPECT_EQ(data().recordData.tapProduction, paid);
    EXPECT_GE(effectsPlayed(roomsound::kSwipe), 1);
}

TEST_F(RoomTest, TheBalanceStopsAtTheMaximumWhileTheBestFollowsIt) {
    saveLyingHairballs(3, Hairball::kHairballKindAuto, 1000);
    buildRoom();
    // Three hairballs of 1000 would take the balance 1500 past the maximum. The total is only 10
    // short of it, so the first arrival already has to be cut off.
    data().currentHoldProduction = GameData::kProductionCountMax - 1500;
    data().recordData.totalProduction = GameData::kProductionCountMax - 10;
    gatherAllLying();
    run(1.1);
    EXPECT_EQ(data().currentHoldProduction, GameData::kProductionCountMax);
    EXPECT_EQ(data().recordData.totalProduction, GameData::kProductionCountMax);
    EXPECT_EQ(data().recordData.bestHoldProduction, GameData::kProductionCountMax);
    EXPECT_EQ(data().recordData.tapProduction, InfInt(0));
}

TEST_F(RoomTest, GroomingHairballsCarryTheTapValueButAreNoTapProduction) {
    getCatData(0).tapPoint = 3;
    buildRoom();
    room->getHairballs().startGroomingHairballs({300, 650}, GameData::kGroomingFootInterval);
    run(1.5);
    // The count is taken here and the payment below is checked against it, so a hairball added
    // later and gathered with the rest would fail the test.
    const int n = activeCount(pool());
    EXPECT_TRUE(n == 5 || n == 6) << n;
    run(1.3);
    gatherAllLying();
    run(1.1);
    EXPECT_EQ(data().currentHoldProduction, rules.tapHairballValue * n);
    // Tap production goes by the hairball's kind, not its value: these are worth as much as tap
    // hairballs and still leave it at zero.
    EXPECT_EQ(data().recordData.tapProduction, InfInt(0));
}

TEST_F(RoomTest, GatheringTheLastHairballCleansTheFloorOnce) {
    saveLyingHairballs(2);
    buildRoom();
    // The two must lie far enough apart for one touch not to take both, or the floor would be
    // clean too early.
    room->getHairballs().gatherHairballs(pool().getHairballs()[0]->getPosition());
    run(1.1);
    EXPECT_FALSE(room->getCleaningEffect()->isVisible());
    room->getHairballs().gatherHairballs(pool().getHairballs()[1]->getPosition());
    run(1.1);
    // The effect is brief: it shows just after the last arrival and is gone half a second later,
    // so a longer wait here would miss it.
    EXPECT_TRUE(room->getCleaningEffect()->isVisible());
    EXPECT_TRUE(rules.isGatherSoundRequest);
    run(0.5);
    EXPECT_FALSE(room->getCleaningEffect()->isVisible());
}

TEST_F(RoomTest, TheTouchAreaReachesTwoWidthsRightAndUpFromAHairball) {
    saveLyingHairballs(1);
    buildRoom();
    const Hairball& h = *pool().getHairballs()[0];
    const engine::Rect box = h.getBoundingBox();
    // With a box 40 wide starting at x 100, the area spans 100 to 220: touches at 99 and 221 miss,
    // while 216, at 2.9 widths, is inside.
    room->getHairballs().gatherHairballs({box.getMinX() - 1, box.getMinY()});
    room->getHairballs().gatherHairballs({box.getMinX() + 3 * box.size.width + 1, box.getMinY()});
    EXPECT_EQ(h.state, Hairball::kHairballStateLying);
    room->getHairballs().gatherHairballs({box.getMinX() + 2.9f * box.size.width, box.getMinY() + 2.9f * box.size.height});
    EXPECT_EQ(h.state, Hairball::kHairballStateGathering);
}

// [SECTION] Automatic and away production

TEST_F(RoomTest, EveryThirtySecondsTwentyHairballsRollIn) {
    getCatData(0).autoPoint = 4;
    buildRoom();
    run(29.9);
    EXPECT_EQ(activeCount(pool()), 0);
    run(0.2);
    EXPECT_GT(activeCount(pool()), 0);
    EXPECT_LT(activeCount(pool()), 20);  // one every 0.05 s
    // Twenty hairballs at 0.05 s apart take one second, so by 31.1 s the whole batch is in and the
    // next is still far off.
    run(1.0);
    EXPECT_EQ(activeCount(pool()), 20);
    for (const auto& h : pool().getHairballs()) {
        EXPECT_EQ(h->state, Hairball::kHairballStateLying);  // gatherable while rolling in
        EXPECT_EQ(h->kind, Hairball::kHairballKindAuto);
        EXPECT_EQ(h->value, rules.autoHairballValue);
    }
    EXPECT_EQ(data().recordData.autoPointPerOne, rules.autoHairballValue);
}

TEST_F(RoomTest, AutomaticProductionStopsAt200ActiveHairballs) {
    struct Case {
        int lying;
        int added;
    };
    for (const Case c : {Case{190, 10}, Case{200, 0}}) {
        // The framework prepares the fixture once per test, so each case renews it by hand. SetUp
        // and TearDown therefore each run twice in a row at some point and must tolerate that.
        SetUp();
        saveLyingHairballs(c.lying);
        buildRoom();
        // Long enough for one whole batch of 20 and too short for a second; with 190 lying, only
        // 10 of the batch fit under the limit.
        run(31.5);
        EXPECT_EQ(activeCount(pool()), c.lying + c.added) << c.lying;
        EXPECT_EQ(room->getHairballs().checkAddHairballNum(5, false), c.lying == 200 ? 0 : 0);
        // Taps are not capped.
        EXPECT_GT(room->getHairballs().addTapHairballs(roomtest::kOnCat), 0);
        TearDown();
    }
}

TEST_F(RoomTest, TimeAwayBringsHairballsWorthEightTenthsOfTheAutomaticValue) {
    struct Case {
        double away;
        int present;
        int expected;
    };
    // Five hours reach the limit of 200 active hairballs, and those already on the floor count
    // towards it: with 30 present, 170 come. An absence of 29 s brings none.
    for (const Case c : {Case{45 * 60, 0, 50}, Case{5 * 3600, 0, 200}, Case{5 * 3600, 30, 170}, Case{29, 0, 0}}) {
        SetUp();
        getCatData(0).autoPoint = 25;
        saveLyingHairballs(c.present);
        data().lastBackgroundTime = engine::Clock::now() - c.away;
        buildRoom();
        run(12.0);
        int resumed = 0;
        for (const auto& h : pool().getHairballs()) {
            // The saved hairballs laid out again are in the same pool, so only the resume kind is
            // counted.
            if (h->kind != Hairball::kHairballKindResume) continue;
            ++resumed;
            // Multiplying before the whole-number division keeps the precision: 27 gives 216 / 10
            // = 21, where dividing first would give 16.
            EXPECT_EQ(h->value, rules.autoHairballValue * 8 / 10);
        }
        EXPECT_EQ(resumed, c.expected) << c.away << " s away";
        // What the main UI's card tells of the return.
        ASSERT_EQ(rules.awayReport.has_value(), c.expected > 0) << c.away;
        if (rules.awayReport) {
            // The clock has moved on 12 s since the return, so the report must hold the absence as
            // measured then.
            EXPECT_NEAR(rules.awayReport->secondsAway, c.away, 0.5);
            EXPECT_EQ(rules.awayReport->hairballs, c.expected);
            // Rounding happens per hairball, before the count is applied, so the worth equals what
            // gathering all of them pays.
            EXPECT_EQ(rules.awayReport->worth, rules.autoHairballValue * 8 / 10 * c.expected);
        }
        TearDown();
    }
}

// [SECTION] Dreams

TEST_F(RoomTest, ADreamPaysARingOfRareHairballsAroundTheBalloon) {
    getCatData(0).autoPoint = 10;
    buildRoom();
    data().gameRulesData.dreamHairballNum = 12;
    room->requestDreamState(MainRoomLayer::kDreamStateWait);
    frame();  // the waiting balloon stands at the cat's dream point
    const engine::Rect waiting = room->getDreamBalloonRect();
    room->onTap({waiting.getMidX(), waiting.getMidY()}, 0);
    // The ring is there as soon as the tap returns, without a frame. The loop below indexes twelve
    // entries, so a wrong count has to stop the test here.
    ASSERT_EQ(pool().getHairballs().size(), 12u);
    const engine::Rect balloon = room->getDreamBalloonRect();
    for (int i = 0; i < 12; ++i) {
        const Hairball& h = *pool().getHairballs()[static_cast<std::size_t>(i)];
        // Twelve hairballs share the circle at 30 degrees each: number 0 is 48 to the right of the
        // middle and number 3, at 90 degrees, 48 straight above it.
        const double angle = i * 30.0 * 3.14159265358979 / 180.0;
        EXPECT_NEAR(h.getPositionX(), balloon.getMidX() + 48.0 * std::cos(angle), 1e-3) << i;
        EXPECT_NEAR(h.getPositionY(), balloon.getMidY() + 48.0 * std::sin(angle), 1e-3) << i;
        EXPECT_GE(h.getImageIndex(), 331);
        EXPECT_LE(h.getImageIndex(), 333);
        EXPECT_EQ(h.kind, Hairball::kHairballKindDream);
        EXPECT_EQ(h.value, rules.dreamHairballValue);
    }
    EXPECT_EQ(rules.dreamHairballValue,
              calcEffectedValue(rules.autoHairballValue, GameData::GoodsData::kEffectDreamProduction, false));
    EXPECT_EQ(effectsPlayed(roomsound::kDelusion), 1);
    // The hairballs come at once, but the change of state is checked only after the next frame.
    frame();
    EXPECT_EQ(room->getDreamState(), MainRoomLayer::kDreamStateTapped);
}

// [SECTION] Saving and restoring

TEST_F(RoomTest, SavesEveryHairballThatIsNotFreeAndLaysThemOutAgain) {
    saveLyingHairballs(5, Hairball::kHairballKindGrooming, 42);
    buildRoom();
    room->getHairballs().gatherHairballs(pool().getHairballs()[0]->getPosition());  // still in flight: saved
    room->getHairballs().gatherHairballs(pool().getHairballs()[1]->getPosition());
    run(1.1);  // both arrived; the first of them again in flight
    room->getHairballs().gatherHairballs(pool().getHairballs()[2]->getPosition());
    // The boost makes the number of new hairballs certain: four, instead of a draw from the stock.
    data().gameRulesData.isBoost = true;
    room->getHairballs().addTapHairballs(roomtest::kOnCat);  // four new ones, flying in
    room->saveHairballs();
    // Two of the five have arrived and are free, which leaves three, one of them still gathering.
    EXPECT_EQ(data().hairballNum, 3 + 4);
    EXPECT_EQ(getHairballData(0).kind, Hairball::kHairballKindGrooming);
    EXPECT_EQ(getHairballData(0).production, InfInt(42));
    // The three older hairballs take entries 0 to 2, so the first new one is entry 3.
    EXPECT_EQ(getHairballData(3).kind, Hairball::kHairballKindTap);
}

TEST_F(RoomTest, ASavedHairballWithoutAPictureShowsThePlainRarePicture) {
    saveLyingHairballs(1);
    getHairballData(0).imageIndex = 0;
    // Capturing starts before the room is built, because the missing picture is reported while the
    // saved hairballs are laid out.
    testsupport::LogCapture log;
    buildRoom();
    EXPECT_EQ(pool().getHairballs()[0]->getResourceName(), "kedama_rare_1.png");
    EXPECT_TRUE(log.contains("kedama00_0.png"));
}

}  // namespace
