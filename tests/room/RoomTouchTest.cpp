// What one finger does in the room: the cat, the floor and the balloon.

#include "RoomTest.h"

#include "room/RoomSounds.h"

namespace {

using roomtest::kOnBalloon;
using roomtest::kOnCat;
using roomtest::kOnFloor;
using roomtest::RoomTest;

TEST_F(RoomTest, ATapOnTheCatMakesHairballsAndCountsIt) {
    buildRoom();
    engine::Clock::advance(5.0);
    tap(kOnCat);
    const int n = static_cast<int>(pool().getHairballs().size());
    EXPECT_TRUE(n == 3 || n == 4) << n;
    EXPECT_EQ(data().gameRulesData.tapHairballNum, 200 - n);
    EXPECT_EQ(data().gameRulesData.lastTapTime, engine::Clock::now());
    EXPECT_EQ(data().gameRulesData.dreamTapHairballCount, n);
    EXPECT_EQ(data().foregroundTapCount, 1);
    EXPECT_EQ(data().recordData.tapCount, InfInt(1));
    EXPECT_EQ(data().tutorialHairballEmptyCount, 0);
    EXPECT_TRUE(room->getCatInfo(0).animation.isExitRequest);
    EXPECT_EQ(effectsPlayed(roomsound::kCatTap), 1);
}

TEST_F(RoomTest, AnEmptyStockStillCountsTheTapAndItsSound) {
    buildRoom();
    data().gameRulesData.tapHairballNum = 0;
    data().recordData.tapCount = GameData::kTapCountMax;
    tap(kOnCat);
    EXPECT_TRUE(pool().getHairballs().empty());
    EXPECT_EQ(data().tutorialHairballEmptyCount, 1);
    EXPECT_EQ(data().foregroundTapCount, 1);
    EXPECT_EQ(data().recordData.tapCount, GameData::kTapCountMax);  // capped
    EXPECT_EQ(effectsPlayed(roomsound::kCatTap), 1);
}

TEST_F(RoomTest, AnEmptyTapAfterAHundredTapHairballsMayStartADreamOnlyWhenIdle) {
    buildRoom();
    GameData::GameRulesData& saved = data().gameRulesData;
    int started = 0;
    for (int attempt = 0; attempt < 200; ++attempt) {
        saved.tapHairballNum = 0;
        saved.dreamTapHairballCount = 100;
        saved.isDreamTapAppear = false;
        if (attempt == 100) room->requestDreamState(MainRoomLayer::kDreamStateWait);
        tap(kOnCat);
        frame(0.5f);
        EXPECT_EQ(saved.dreamTapHairballCount, 0);
        if (saved.isDreamTapAppear) {
            EXPECT_LT(attempt, 100) << "a dream was under way";
            ++started;
        }
    }
    // Five in a hundred with no goods.
    EXPECT_GT(started, 0);
    EXPECT_LT(started, 20);
}

TEST_F(RoomTest, TapHairballsAboveAHundredAreCountedAsAHundred) {
    buildRoom();
    data().gameRulesData.dreamTapHairballCount = 99;
    tap(kOnCat);
    EXPECT_EQ(data().gameRulesData.dreamTapHairballCount, 100);
    EXPECT_FALSE(data().gameRulesData.isDreamTapAppear);
}

TEST_F(RoomTest, PressingTheCatShrinksItUntilTheFingerLiftsAndAStrokeMakesNoHairballs) {
    buildRoom();
    const MainRoomLayer::CatInfo& cat = room->getCatInfo(0);
    down(kOnCat);
    EXPECT_FLOAT_EQ(cat.catRoot->getScale(), 0.98f * cat.baseScale);
    move({600, 250});
    EXPECT_FLOAT_EQ(cat.catRoot->getScale(), 0.98f * cat.baseScale);
    up({600, 250});
    EXPECT_FLOAT_EQ(cat.catRoot->getScale(), cat.baseScale);
    EXPECT_TRUE(pool().getHairballs().empty());
    EXPECT_EQ(data().recordData.tapCount, InfInt(0));
}

TEST_F(RoomTest, ATapWhereTheBalloonWasDoesNothingWhileNoDreamWaits) {
    saveLyingHairballs(1);
    buildRoom();
    Hairball& h = *pool().getHairballs()[0];
    h.setPosition(kOnBalloon - engine::Vec2(10, 10));
    down(kOnBalloon);
    EXPECT_FLOAT_EQ(room->getDreamBalloon()->getScale(), 0.9f);
    up(kOnBalloon);
    EXPECT_FLOAT_EQ(room->getDreamBalloon()->getScale(), 1.0f);
    EXPECT_EQ(h.state, Hairball::kHairballStateLying);
    EXPECT_EQ(data().recordData.tapCount, InfInt(0));
    EXPECT_EQ(room->getDreamState(), MainRoomLayer::kDreamStateIdle);
}

TEST_F(RoomTest, TouchingTheFloorGathersOnDownAndOnTap) {
    saveLyingHairballs(2);
    buildRoom();
    Hairball& first = *pool().getHairballs()[0];
    Hairball& second = *pool().getHairballs()[1];
    first.setPosition(kOnFloor);
    second.setPosition(kOnFloor + engine::Vec2(300, 0));
    down(kOnFloor);
    EXPECT_EQ(first.state, Hairball::kHairballStateGathering);
    EXPECT_EQ(second.state, Hairball::kHairballStateLying);
    second.setPosition(kOnFloor);
    up(kOnFloor);
    EXPECT_EQ(second.state, Hairball::kHairballStateGathering);
}

TEST_F(RoomTest, ASecondFingerIsIgnored) {
    buildRoom();
    director().getTouchInput().touchesBegan({{1, kOnCat}});
    director().getTouchInput().touchesEnded({{1, kOnCat}});
    EXPECT_TRUE(pool().getHairballs().empty());
    EXPECT_EQ(data().recordData.tapCount, InfInt(0));
}

TEST_F(RoomTest, SweepingTheFloorSoundsOnTheFirstMoveAndEvery35thInside) {
    buildRoom();
    down({100, 250});
    move({400, 250});  // 1st: sounds
    for (int i = 0; i < 80; ++i) move({i % 2 ? 400.0f : 420.0f, 250});
    // Moves 1, 36 and 71 inside the floor sounded; outside nothing counts.
    EXPECT_EQ(effectsPlayed(roomsound::kSwipe), 3);
    for (int i = 0; i < 40; ++i) move({400, 1000});
    EXPECT_EQ(effectsPlayed(roomsound::kSwipe), 3);
    up({400, 1000});
    // A new touch starts the count again.
    down({100, 250});
    move({400, 250});
    EXPECT_EQ(effectsPlayed(roomsound::kSwipe), 4);
}

}  // namespace
