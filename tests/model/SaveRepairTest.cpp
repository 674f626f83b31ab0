// Saves that verify but hold values the rules cannot run on (one flipped bit
// in a real store does it): each loads repaired, says so in one warning, and
// keeps its original bytes beside the game.

#include "SaveTest.h"

#include "model/GoodsRules.h"

#include "engine/base/FileIO.h"
#include "support/Amounts.h"
#include "support/LogCapture.h"

#include <cmath>
#include <functional>
#include <limits>

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class SaveRepair : public savetest::SaveTest {};

// One way to spoil a sound game: apply changes it in memory before it is saved, and repairNamed is
// the text the warning must contain to show that the right value was repaired.
struct Damage {
    const char* name;
    std::function<void(GameData&)> apply;
    const char* repairNamed;
};

// NaN compares false with every bound, so a plain check for too small or too large lets it
// through.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

TEST_F(SaveRepair, AVerifiedSaveWithValuesOutOfRangeLoadsRepairedAndIsKept) {
    const Damage cases[] = {
        {"no cat unlocked (the cat list read as empty)", [](GameData& d) { d.catData[0] = {}; }, "cat 0 locked"},
        {"the room's cat is locked", [](GameData& d) { d.currentCatIndex = 4; }, "currentCatIndex"},
        {"a cat level past the table", [](GameData& d) { d.catData[0].level = 100000; }, "cat 0 level"},
        {"tap stock at INT_MAX",
         [](GameData& d) { d.gameRulesData.tapHairballNum = std::numeric_limits<int>::max(); }, "tapHairballNum"},
        {"a NaN time", [](GameData& d) { d.lastBackgroundTime = kNaN; }, "lastBackgroundTime"},
        {"an infinite time", [](GameData& d) { d.gameRulesData.tapHairballRecoveryStartTime = -kInf; },
         "tapHairballRecoveryStartTime"},
        {"a time of 1e308", [](GameData& d) { d.gameRulesData.dreamElapsedTime = 1e308; }, "dreamElapsedTime"},
        {"a goods level past the table", [](GameData& d) { d.goodsData[2].level = -7; }, "goods 2 level"},
        {"a wait time of 1e308 (the goods menu shows it as an int)",
         [](GameData& d) { d.goodsData[1].makeWaitTime = 1e308; }, "goods 1 makeWaitTime"},
        {"a held amount of 300,000 digits (its label would be millions of pixels wide)",
         [](GameData& d) { d.currentHoldProduction = testsupport::amount(std::string(300000, '9')); },
         "currentHoldProduction"},
        {"a negative held amount", [](GameData& d) { d.currentHoldProduction = -5; }, "currentHoldProduction"},
        {"a record past the cap",
         [](GameData& d) { d.recordData.totalProduction = GameData::kProductionCountMax + 1; },
         "record totalProduction"},
        {"a hairball worth less than nothing", [](GameData& d) { d.hairballData[3].production = -1; },
         "hairball 3 production"},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.name);
        data() = GameData();
        // The sound base each case starts from: cat 0 is unlocked at level 3 and is the room's
        // cat, so the only thing to repair is what apply changes next.
        data().catData[0] = {.isUnlock = true, .level = 3};
        c.apply(data());
        saveGameDataV1();
        // Taken before the load, as the reference for the kept file. The game data is then wiped,
        // so the checks below see what the load brought in and not what was left in memory.
        const SaveBytes damaged = storedV1();
        data() = GameData();

        // Starts after the save, so the count below covers the load alone.
        testsupport::LogCapture log;
        ASSERT_TRUE(loadGameDataV1()) << "the game goes on with what the save holds";
        // Every case checks all of these limits, not just the one it broke, so a repair that
        // upsets another value shows up too.
        EXPECT_TRUE(getCatData(0).isUnlock);
        EXPECT_GE(getCatData(0).level, 1);
        EXPECT_TRUE(getCurrentCatData().isUnlock);
        EXPECT_GE(data().gameRulesData.tapHairballNum, 0);
        EXPECT_LE(data().gameRulesData.tapHairballNum, GameData::kTapHairballMax);
        EXPECT_TRUE(std::isfinite(data().lastBackgroundTime));
        EXPECT_TRUE(std::isfinite(data().gameRulesData.tapHairballRecoveryStartTime));
        // The bound is 2^32 - 1. A NaN would fail here as well, since it is not less than or equal
        // to anything.
        EXPECT_LE(data().gameRulesData.dreamElapsedTime, 4294967295.0);
        EXPECT_LE(data().goodsData[1].makeWaitTime, kGoodsMakeTime);
        // Goes through pointers because a braced list of values would copy the amounts. A held
        // amount of -5 left unrepaired fails the first check, and a record of the cap plus 1 fails
        // the second.
        for (const InfInt* held : {&data().currentHoldProduction, &data().recordData.totalProduction,
                                   &data().hairballData[3].production}) {
            EXPECT_GE(*held, 0);
            EXPECT_LE(*held, GameData::kProductionCountMax);
        }
        // Has to stop the case when the count is wrong, because the next line reads the first
        // entry.
        ASSERT_EQ(log.lines.size(), 1u) << "one warning";
        EXPECT_NE(log.lines[0].find(c.repairNamed), std::string::npos) << log.lines[0];

        const auto kept = keptFiles();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(engine::readBinaryFile(kept[0].string()), damaged) << "the original bytes, as they were";
        // Without this the next case would find two kept files, and the check after the second
        // load would find this one.
        std::filesystem::remove(kept[0]);

        // What was repaired saves and loads again without another repair.
        saveGameDataV1();
        // The second load reads what the repair produced. No new kept file means that every
        // repaired value is itself within the limits.
        ASSERT_TRUE(loadGameDataV1());
        EXPECT_TRUE(keptFiles().empty());
    }
}

// The counterpart of the cases above: values that are varied but in range must load with no
// warning and no kept file. It depends on fillEverySavedField staying within the limits of the
// repair.
TEST_F(SaveRepair, ANewGameAndAFullRecordNeedNoRepair) {
    savetest::fillEverySavedField(data());
    saveGameData();
    testsupport::LogCapture log;
    ASSERT_TRUE(loadGameDataV1());
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(keptFiles().empty());
}

} // namespace
