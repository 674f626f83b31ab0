// The keys that stand in for a finger in the room: a tap on the cat, a key
// held on it at a finger's pace, and one stroke across the floor.

#include "RoomTest.h"

#include "room/HeldKeyTaps.h"
#include "room/KeySweep.h"
#include "room/RoomSounds.h"

#include "engine/base/Random.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace {

using roomtest::RoomTest;

// [SECTION] The cat

// What one tap on the cat changed, from the same draws of the generator.
struct TapEffects {
    int hairballs = 0;
    int stockSpent = 0;
    int dreamCount = 0;
    int foregroundTaps = 0;
    InfInt taps;
    int sounds = 0;
    bool lastTapNow = false;
    bool operator==(const TapEffects&) const = default;
};

class RoomKeyTapTest : public RoomTest {
protected:
    template <typename Tap>
    TapEffects effectsOf(Tap tapOnce) {
        const GameData::GameRulesData before = data().gameRulesData;
        const int hairballs = static_cast<int>(pool().getHairballs().size());
        const int foreground = data().foregroundTapCount;
        const InfInt taps = data().recordData.tapCount;
        const int sounds = effectsPlayed(roomsound::kCatTap);
        engine::seedRandom(roomtest::kSeed);
        tapOnce();
        const GameData::GameRulesData& after = data().gameRulesData;
        return {static_cast<int>(pool().getHairballs().size()) - hairballs,
                before.tapHairballNum - after.tapHairballNum,
                after.dreamTapHairballCount - before.dreamTapHairballCount,
                data().foregroundTapCount - foreground,
                data().recordData.tapCount - taps,
                effectsPlayed(roomsound::kCatTap) - sounds,
                after.lastTapTime == engine::Clock::now()};
    }
};

TEST_F(RoomKeyTapTest, AKeyTapsTheCatAsAFingersTapOnItDoes) {
    buildRoom();
    engine::Clock::advance(5.0);
    const TapEffects byFinger = effectsOf([] { tap(roomtest::kOnCat); });
    ASSERT_GE(byFinger.hairballs, 3);
    run(1.0);
    EXPECT_EQ(effectsOf([this] { room->tapCatByKey(); }), byFinger);
    EXPECT_TRUE(room->getCatInfo(0).animation.isExitRequest());
}

TEST_F(RoomTest, AKeyHeldOnTheCatTapsAtAFingersPaceUntilLetGo) {
    buildRoom();
    std::vector<double> tappedAt;
    const auto noteTaps = [&] {
        while (static_cast<int>(tappedAt.size()) < effectsPlayed(roomsound::kCatTap)) tappedAt.push_back(engine::Clock::now());
    };
    const double start = engine::Clock::now();
    room->holdCatByKey(true);
    noteTaps();
    ASSERT_EQ(tappedAt.size(), 1u) << "the first tap comes at once";
    EXPECT_FLOAT_EQ(room->getCatInfo(0).catRoot->getScale(), 0.98f * room->getCatInfo(0).baseScale) << "pressed";
    while (engine::Clock::now() - start < 0.99) {
        frame();
        noteTaps();
    }
    // At 0, 0.2, 0.4, 0.6 and 0.8 s; never two closer than a finger's pace.
    EXPECT_EQ(tappedAt.size(), 5u);
    for (std::size_t i = 1; i < tappedAt.size(); ++i) EXPECT_GE(tappedAt[i] - tappedAt[i - 1], HeldKeyTaps::kInterval - 1e-6);
    EXPECT_EQ(data().recordData.tapCount, InfInt(static_cast<long long>(tappedAt.size())));

    frame(0.75f);  // a long frame taps once, it does not catch up
    noteTaps();
    EXPECT_EQ(tappedAt.size(), 6u);

    room->holdCatByKey(false);
    EXPECT_FLOAT_EQ(room->getCatInfo(0).catRoot->getScale(), room->getCatInfo(0).baseScale);
    run(1.0);
    noteTaps();
    EXPECT_EQ(tappedAt.size(), 6u) << "a key let go taps no more";
}

TEST(HeldKeyTapsTest, TheFirstTapIsDueAtOnceThenOneEveryIntervalAtMost) {
    HeldKeyTaps taps;
    EXPECT_FALSE(taps.takeDueTap(10.0)) << "nothing is held";
    taps.hold(10.0);
    // (now, due) in the order they are asked.
    const std::vector<std::pair<double, bool>> cases = {
        {10.0, true}, {10.0, false}, {10.19, false}, {10.2, true}, {10.3, false},
        {11.5, true},  // late: one tap, and the pace starts again from here
        {11.6, false}, {11.7, true},
    };
    for (const auto& [now, due] : cases) EXPECT_EQ(taps.takeDueTap(now), due) << now;
    taps.hold(11.7);  // held already: the pace goes on
    EXPECT_FALSE(taps.takeDueTap(11.8));
    taps.release();
    EXPECT_FALSE(taps.takeDueTap(20.0));
}

// [SECTION] The floor

// The fixture room's root is where the world is, so the path's points are
// world points as well.
class RoomSweepTest : public RoomTest {
protected:
    static constexpr int kLying = 60;

    // A room with the same hairballs lying at the same places each time.
    void buildRoomWithLyingHairballs() {
        if (room) room->removeFromParent();
        room.reset();
        saveLyingHairballs(kLying);
        engine::seedRandom(roomtest::kSeed);
        buildRoom();
        floor = room->getCatsNode()->getParent()->find("//hairball_area")->getBoundingBox();
    }
    // The pool's places of the hairballs on their way to the basket (the
    // same hairball has the same place in both rooms).
    std::vector<std::size_t> gathered() const {
        std::vector<std::size_t> places;
        const auto& hairballs = room->getHairballPool().getHairballs();
        for (std::size_t i = 0; i < hairballs.size(); ++i) {
            if (hairballs[i]->state == Hairball::kHairballStateGathering) places.push_back(i);
        }
        return places;
    }

    engine::Rect floor;
};

TEST_F(RoomSweepTest, TheKeysStrokeGathersWhatAFingerAlongItsPathGathersAndSoundsAlike) {
    buildRoomWithLyingHairballs();
    // A finger from below the floor, then through every point of the path.
    std::vector<engine::Vec2> stroke{{floor.getMinX(), floor.getMinY() - 200.0f}};
    for (const engine::Vec2 point : KeySweep::pathOver(floor)) stroke.push_back(point);
    testsupport::strokeThrough(stroke);
    const auto byFinger = gathered();
    const int fingerSounds = effectsPlayed(roomsound::kSwipe);

    buildRoomWithLyingHairballs();
    const int before = effectsPlayed(roomsound::kSwipe);
    ASSERT_TRUE(room->sweepByKey());
    EXPECT_FALSE(room->sweepByKey()) << "one stroke at a time";
    while (room->isSweepingByKey()) frame();
    EXPECT_EQ(gathered(), byFinger);
    EXPECT_EQ(static_cast<int>(byFinger.size()), kLying) << "the stroke passes over every lying hairball";
    EXPECT_EQ(effectsPlayed(roomsound::kSwipe) - before, fingerSounds);
    EXPECT_TRUE(room->getCatInfo(0).animation.isExitRequest());
}

TEST_F(RoomSweepTest, TheStrokeTakesAPointAFrameAndStopsWhenSomethingCoversTheRoom) {
    buildRoomWithLyingHairballs();
    const std::size_t points = KeySweep::pathOver(floor).size();
    const double start = engine::Clock::now();
    ASSERT_TRUE(room->sweepByKey());
    while (room->isSweepingByKey()) frame();
    EXPECT_NEAR(engine::Clock::now() - start, static_cast<double>(points - 1) * KeySweep::kStepTime, 2 * KeySweep::kStepTime);
    EXPECT_LT(engine::Clock::now() - start, 1.0) << "the whole floor in under a second";

    ASSERT_TRUE(room->sweepByKey());
    room->stopKeys();
    EXPECT_FALSE(room->isSweepingByKey());
}

TEST(KeySweepTest, ThePathCoversTheAreaToAndFroWithNoGapWiderThanThePitch) {
    const std::vector<engine::Rect> areas = {{60, 200, 600, 500}, {0, 0, 100, 100}, {10, 10, 1, 350}};
    for (const engine::Rect& area : areas) {
        const auto path = KeySweep::pathOver(area);
        ASSERT_GE(path.size(), 4u);
        EXPECT_EQ(path.front(), engine::Vec2(area.getMinX(), area.getMinY()));
        float top = path.front().y;
        for (std::size_t i = 1; i < path.size(); ++i) {
            const engine::Vec2 step = path[i] - path[i - 1];
            EXPECT_TRUE(area.containsPoint(path[i])) << i;
            // Along a row, or up to the next one at the row's end.
            EXPECT_TRUE((step.y == 0 && std::fabs(step.x) <= KeySweep::kPitch) ||
                        (step.x == 0 && step.y > 0 && step.y <= KeySweep::kPitch))
                << i;
            top = std::max(top, path[i].y);
        }
        EXPECT_FLOAT_EQ(top, area.getMaxY());
    }
}

} // namespace
