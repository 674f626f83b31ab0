// The pool's draws: a record with no cat unlocked (a damaged save that was
// not repaired, or a bug elsewhere) never makes a draw over an empty range.

#include "RoomTestSupport.h"

#include "engine/base/Random.h"
#include "model/GameData.h"
#include "room/HairballPool.h"
#include "support/LogCapture.h"

#include <functional>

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

TEST(RandomTest, ADrawOverAnEmptyRangeIsRefusedWithOneLine) {
    testsupport::LogCapture log;
    EXPECT_EQ(engine::randomInt(1, 0), 1);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("empty range 1..0"), std::string::npos);
    EXPECT_EQ(engine::randomInt(7, 7), 7);
}

} // namespace
