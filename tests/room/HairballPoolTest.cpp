// The pool's draws: a record with no cat unlocked (a damaged save that was
// not repaired, or a bug elsewhere) never makes a draw over an empty range.

#include "RoomTestSupport.h"

#include "engine/base/Random.h"
#include "model/GameData.h"
#include "room/HairballPool.h"
#include "support/LogCapture.h"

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

TEST(RandomTest, ADrawOverAnEmptyRangeIsRefusedWithOneLine) {
    testsupport::LogCapture log;
    EXPECT_EQ(engine::randomInt(1, 0), 1);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("empty range 1..0"), std::string::npos);
    EXPECT_EQ(engine::randomInt(7, 7), 7);
}

} // namespace
