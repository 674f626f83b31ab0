// The pool's draws: a record with no cat unlocked (a damaged save that was
// not repaired, or a bug elsewhere) never makes a draw over an empty range.

#include "RoomTestSupport.h"

#include "common/MotionSettings.h"
#include "engine/base/Random.h"
#include "model/GameData.h"
#include "room/HairballPool.h"
#include "support/LogCapture.h"

#include <cmath>
#include <functional>
#include <optional>

namespace {

using roomtest::SceneTest;

TEST_F(SceneTest, AnAutomaticHairballWithNoCatUnlockedIsCatZeros) {
    for (auto& cat : getGameData().catData) cat.isUnlock = false;
    HairballPool pool;
    pool.setArea({100, 100, 200, 100});
    testsupport::LogCapture log;
    Hairball* hairball = pool.addAutoHairball({0, 0, 720, 1280});
    ASSERT_NE(hairball, nullptr);
    EXPECT_EQ(hairball->getImageIndex() / 10, catArrayIndexToCatNo(0));
    EXPECT_FALSE(log.contains("empty range")) << "no draw over an empty range was asked for";
    pool.clear();
}

// A sweep tests every lying hairball's gather box on every move of the
// finger; the box is kept between moves, so it must follow each change of
// what it depends on, and a hairball still rolling in is swept where it is.
TEST_F(SceneTest, AHairballsGatherBoxFollowsItWhereverItMovesTurnsOrGrows) {
    HairballPool pool;
    pool.setArea({100, 100, 200, 100});
    Hairball* hairball = pool.getHairball();
    ASSERT_NE(hairball, nullptr);
    hairball->setContentSize({40, 30}); // as its picture would size it
    const auto expected = [hairball] {
        engine::Rect box = hairball->getBoundingBox();
        box.size.width *= 3.0f;
        box.size.height *= 3.0f;
        return box;
    };
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"as it lies", [] {}},
        {"moved", [hairball] { hairball->setPosition({150, 120}); }},
        {"turned", [hairball] { hairball->setRotation(37.0f); }},
        {"grown", [hairball] { hairball->setScale(1.05f); }},
        {"stretched", [hairball] { hairball->setScaleY(0.5f); }},
        {"re-anchored", [hairball] { hairball->setAnchorPoint({0.0f, 0.0f}); }},
        {"another picture's size", [hairball] { hairball->setContentSize({36, 36}); }},
        {"moved back", [hairball] { hairball->setPosition({0, 0}); }},
    };
    for (const auto& c : changes) {
        c.change();
        EXPECT_EQ(hairball->getGatherBox(), expected()) << c.what;
        EXPECT_EQ(hairball->getGatherBox(), expected()) << c.what << ", asked again";
    }
    pool.clear();
}

// Reduced motion changes how a hairball comes, never where it comes to rest
// or when it can be swept: thrown, from a dream or rolling in, it lies at
// the same place, turned the same way, from the same frame, and with reduced
// motion it never leaves that place (no hop, no roll).
TEST_F(SceneTest, WithReducedMotionAHairballLandsWhereAndWhenItWouldWithoutAHop) {
    const struct {
        const char* what;
        std::function<Hairball*(HairballPool&, Hairball::Callback)> add;
    } ways[] = {
        {"thrown by the cat", [](HairballPool& pool, Hairball::Callback landed) {
             return pool.addHairballFromTarget({360, 700}, 1, std::move(landed));
         }},
        {"a dream's ring", [](HairballPool& pool, Hairball::Callback landed) {
             Hairball* hairball = pool.getHairball();
             hairball->actionAddedFromDream({500, 900}, {150, 180}, std::move(landed));
             return hairball;
         }},
        {"rolling in", [](HairballPool& pool, Hairball::Callback) { return pool.addAutoHairball({0, 0, 720, 1280}); }},
    };
    struct Seen {
        engine::Vec2 rest;
        float turn = 0.0f;       // at rest, in whole turns' remainder
        int lyingFrom = -1;      // the first frame it can be swept
        int landedAt = -1;       // the frame of the landing callback
        bool leftItsPlace = false;
        bool shownWhole = false; // fully opaque at rest
    };
    const auto watch = [this](const auto& way, bool reduced) {
        engine::seedRandom(roomtest::kSeed);
        setReducedMotion(reduced);
        HairballPool pool;
        pool.setArea({100, 100, 200, 100});
        Seen seen;
        int now = 0;
        Hairball* hairball = way.add(pool, [&seen, &now](Hairball*) { seen.landedAt = now; });
        EXPECT_NE(hairball, nullptr);
        if (!hairball) return seen;
        scene->addChild(engine::retained(hairball));
        std::optional<engine::Vec2> first;
        for (now = 1; now <= 240; ++now) {  // four seconds
            if (seen.lyingFrom < 0 && hairball->state == Hairball::kHairballStateLying) seen.lyingFrom = now;
            if (!first) first = hairball->getPosition();
            seen.leftItsPlace = seen.leftItsPlace || hairball->getPosition() != *first;
            frame();
        }
        seen.rest = hairball->getPosition();
        seen.turn = std::fmod(hairball->getRotation() + 3600.0f, 360.0f);
        seen.shownWhole = hairball->getOpacity() == 255;
        hairball->removeFromParent();
        pool.clear();
        return seen;
    };
    for (const auto& way : ways) {
        const Seen moving = watch(way, false);
        const Seen still = watch(way, true);
        EXPECT_EQ(still.rest, moving.rest) << way.what;
        EXPECT_NEAR(still.turn, moving.turn, 0.01f) << way.what;
        EXPECT_EQ(still.lyingFrom, moving.lyingFrom) << way.what;
        EXPECT_EQ(still.landedAt, moving.landedAt) << way.what;
        EXPECT_TRUE(moving.leftItsPlace) << way.what << " moves with motion on";
        EXPECT_FALSE(still.leftItsPlace) << way.what;
        EXPECT_TRUE(still.shownWhole) << way.what;
    }
}

TEST(RandomTest, ADrawOverAnEmptyRangeIsRefusedWithOneLine) {
    testsupport::LogCapture log;
    EXPECT_EQ(engine::randomInt(1, 0), 1);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("empty range 1..0"), std::string::npos);
    EXPECT_EQ(engine::randomInt(7, 7), 7);
}

} // namespace
