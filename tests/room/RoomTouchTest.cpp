// What one finger does in the room: the cat, the floor and the balloon.

#include "RoomTest.h"

#include "room/RoomSounds.h"

#include <cmath>
#include <map>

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
    EXPECT_TRUE(room->getCatInfo(0).animation.isExitRequest());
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
    // From the 100th attempt on a balloon waits (for 30 s, longer than the
    // attempts that follow); a started dream is called off at once so that
    // the room stays idle before.
    for (int attempt = 0; attempt < 150; ++attempt) {
        saved.tapHairballNum = 0;
        saved.dreamTapHairballCount = 100;
        if (attempt == 100) {
            room->requestDreamState(MainRoomLayer::kDreamStateWait);
            frame();
        }
        tap(kOnCat);
        EXPECT_EQ(saved.dreamTapHairballCount, 0);
        if (saved.isDreamTapAppear) {
            EXPECT_LT(attempt, 100) << "a dream was under way";
            ++started;
            saved.isDreamTapAppear = false;
        }
        frame(0.5f);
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

TEST_F(RoomTest, AHiddenBalloonTakesNoTouchAndTheFloorUnderItGathers) {
    saveLyingHairballs(1);
    buildRoom();
    // Before the first dream the hidden balloon stands at the cat's dream
    // point; the floor's bottom left, which its rectangle once covered
    // from the room root's origin, gathers on down and on tap.
    const engine::Vec2 bottomLeft{100, 200};
    Hairball& h = *pool().getHairballs()[0];
    h.setPosition(bottomLeft);
    down(bottomLeft);
    EXPECT_FLOAT_EQ(room->getDreamBalloon()->getScale(), 1.0f) << "no pressed look on a hidden balloon";
    EXPECT_EQ(h.state, Hairball::kHairballStateGathering);
    up(bottomLeft);
    EXPECT_EQ(data().recordData.tapCount, InfInt(0));
    EXPECT_EQ(room->getDreamState(), MainRoomLayer::kDreamStateIdle);
    EXPECT_FALSE(room->getDreamBalloonRect().containsPoint(bottomLeft)) << "it waits over the cat, not at the origin";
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

TEST_F(RoomTest, WithTheRoomRootMovedTapsDreamsAndTouchesStillMeetTheirHairballs) {
    data().gameRulesData.dreamHairballNum = 6;
    saveLyingHairballs(1);
    buildRoom();
    engine::Node* root = room->getCatsNode()->getParent();
    const engine::Vec2 offset{40, -30};
    root->setPosition(root->getPosition() + offset);
    const auto onScreen = [](const Hairball& h) { return h.getParent()->convertToWorldSpace(h.getPosition()); };
    const auto expectNear = [](engine::Vec2 actual, engine::Vec2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3);
        EXPECT_NEAR(actual.y, expected.y, 1e-3);
    };

    // A touch on a lying hairball where it is drawn sends it to the basket.
    Hairball& lying = *pool().getHairballs()[0];
    lying.setPosition(kOnFloor);
    tap(kOnFloor + offset);
    EXPECT_EQ(lying.state, Hairball::kHairballStateGathering);
    run(1.1);
    const engine::Node* basket = room->getCountBasket();
    expectNear(onScreen(lying), basket->getParent()->convertToWorldSpace(basket->getPosition()));

    // Tap hairballs leave from under the finger.
    tap(kOnCat + offset);
    int thrown = 0;
    for (const auto& h : pool().getHairballs()) {
        if (h->kind != Hairball::kHairballKindTap) continue;
        ++thrown;
        expectNear(onScreen(*h), kOnCat + offset);
    }
    EXPECT_GT(thrown, 0);

    // A dream's ring stands around the balloon as drawn.
    room->requestDreamState(MainRoomLayer::kDreamStateWait);
    frame();
    const engine::Rect balloon = room->getDreamBalloonRect();
    room->onTap({balloon.getMidX(), balloon.getMidY()}, 0);
    int ring = 0;
    for (const auto& h : pool().getHairballs()) {
        if (h->kind != Hairball::kHairballKindDream) continue;
        const double angle = ring++ * 60.0 * 3.14159265358979 / 180.0;
        expectNear(onScreen(*h), {static_cast<float>(balloon.getMidX() + 48.0 * std::cos(angle)),
                                  static_cast<float>(balloon.getMidY() + 48.0 * std::sin(angle))});
    }
    EXPECT_EQ(ring, 6);

    // Automatic hairballs roll in from half a screen away, on the side of the
    // screen edge nearer to where they stop as drawn.
    const float middle = director().getWinSize().width / 2.0f;
    std::map<const Hairball*, engine::Vec2> starts;
    for (double t = 0.0; t < 31.0; t += roomtest::kFrame) {
        frame();  // a hairball made in this frame still stands where it starts
        for (const auto& h : pool().getHairballs()) {
            if (h->kind == Hairball::kHairballKindAuto && h->isActive()) starts.try_emplace(h.get(), onScreen(*h));
        }
    }
    run(1.1);
    ASSERT_EQ(starts.size(), 20u);
    int besideTheMiddle = 0;
    for (const auto& [h, start] : starts) {
        const engine::Vec2 end = onScreen(*h);
        expectNear(start, end + engine::Vec2(end.x < middle ? -middle : middle, 0.0f));
        // Right of the screen's middle but left of the root's: the two sides
        // differ here.
        if (end.x >= middle && end.x < middle + offset.x) ++besideTheMiddle;
    }
    EXPECT_GT(besideTheMiddle, 0) << "no hairball stopped where the root's middle and the screen's differ";
}

}  // namespace
