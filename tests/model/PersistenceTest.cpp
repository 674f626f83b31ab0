/*
 * Saves the global game record, spoils or removes what was stored, loads it again and checks what
 * the record then holds. The record is stored as two buffers, V1 and V2, which are written,
 * checked and loaded apart from each other. A lost V1 means a new game, which is counted and, from
 * the second time on, reported; a lost V2 is rebuilt from V1 without being counted. Tests put odd
 * values in the record before a load, so that a field the load skipped shows up.
 */
#include "SaveTest.h"

#include "model/Placement.h"
#include "model/ProgressionRules.h"

#include "engine/base/FileIO.h"

#include "support/FileSizeLimit.h"
#include "support/LogCapture.h"

#include <fstream>
#include <optional>

namespace {

using modeltest::kStartTime;
using modeltest::text;
using savetest::expectSavedFieldsEqual;
using savetest::fillEverySavedField;
using testsupport::AnalyticsEvent;

class Persistence : public savetest::SaveTest {
protected:
    // A full record saved in both buffers, kept as expected.
    GameData saveFullRecord() {
        fillEverySavedField(data());
        saveGameData();
        // Returned by value, so a test can wipe or change data() and still have the saved state to
        // compare with.
        return data();
    }
    // Both loads run even if the first one fails; joining the calls with && would skip V2.
    bool loadBoth() {
        const bool v1 = loadGameDataV1();
        const bool v2 = loadGameDataV2();
        return v1 && v2;
    }
    // Expected where the reset counter goes from 1 to 2. A reset that finds it at 0 sends no
    // event.
    const std::vector<AnalyticsEvent> kResetEvent{{"Error", "Save", "ResetSaveCount", 1}};
};

// Works on a copy, so the caller's bytes stay whole for further cases. The size must not be above
// the present one, or resize would add zeros instead of cutting.
SaveBytes truncated(SaveBytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// Flips the bits set in xorMask in one byte of a copy. `at` has to lie inside the buffer.
SaveBytes withByte(SaveBytes bytes, std::size_t at, std::uint8_t xorMask) {
    bytes[at] ^= xorMask;
    return bytes;
}

// The position of text inside a buffer (each version text stands once).
std::size_t find(const SaveBytes& bytes, std::string_view text) {
    // The length is passed because a buffer may contain zero bytes, at which a plain C string
    // would end.
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()).find(text);
}

TEST_F(Persistence, AFullRecordRoundTripsAndUnsavedFieldsKeepTheirValues) {
    const GameData expected = saveFullRecord();
    const SaveBytes v1 = storedV1();

    // The wiped record gets values in fields that are not saved. The load has to fill in the saved
    // fields around them, not replace the record as a whole.
    data() = GameData();
    data().catData[3].isNew = true;
    data().goodsData[2].isFinishNoticeShown = true;
    data().gameRulesData.dreamHairballNum = 17;
    data().foregroundTapCount = 42;
    data().boostInducementType = 2;
    ASSERT_TRUE(loadBoth());

    expectSavedFieldsEqual(data(), expected);
    EXPECT_TRUE(data().catData[3].isNew);
    EXPECT_TRUE(data().goodsData[2].isFinishNoticeShown);
    EXPECT_EQ(data().gameRulesData.dreamHairballNum, 17);
    EXPECT_EQ(data().foregroundTapCount, 42);
    EXPECT_EQ(data().boostInducementType, 2);
    saveGameData();
    EXPECT_EQ(storedV1(), v1) << "saving what was loaded gives the same bytes";
}

TEST_F(Persistence, AFailedLoadLeavesTheRecordUntouched) {
    const GameData saved = saveFullRecord();
    const SaveBytes v1 = storedV1();
    const SaveBytes v2 = storedV2();
    struct Case {
        const char* name;
        // nullopt leaves the key out of the store, while an empty SaveBytes stores the key with no
        // bytes: two different cases.
        std::optional<SaveBytes> v1, v2;
    };
    // The version flips leave readable but wrong versions: in "0.1.0" the character at 2 goes from
    // '1' to '0', giving "0.0.0", and in "0.0.2" the first goes from '0' to '2', giving "2.0.2".
    const std::vector<Case> cases = {
        {"missing", std::nullopt, std::nullopt},
        {"empty", SaveBytes{}, SaveBytes{}},
        {"shorter than 4 bytes", SaveBytes{4, 0, 0}, SaveBytes{4, 0, 0}},
        {"truncated to half", truncated(v1, v1.size() / 2), truncated(v2, v2.size() / 2)},
        {"last 8 bytes cut", truncated(v1, v1.size() - 8), truncated(v2, v2.size() - 8)},
        {"root offset bit flipped", withByte(v1, 3, 0x40), withByte(v2, 3, 0x40)},
        {"version bit flipped", withByte(v1, find(v1, "0.1.0") + 2, 0x01), withByte(v2, find(v2, "0.0.2"), 0x02)},
        {"the other format", v2, v1},
    };
    for (const auto& c : cases) {
        // Clears the buffers of the case before, which would otherwise stand in for a missing one.
        store().reset();
        if (c.v1) storeV1(*c.v1);
        if (c.v2) storeV2(*c.v2);
        data() = saved;
        data().placementObjectIndex[1] = 5;  // not what V2 holds
        EXPECT_FALSE(loadGameDataV1()) << c.name;
        EXPECT_FALSE(loadGameDataV2()) << c.name;
        GameData expected = saved;
        expected.placementObjectIndex[1] = 5;
        expectSavedFieldsEqual(data(), expected);
    }
}

TEST_F(Persistence, FirstStartBuildsANewGameAndCountsItWithoutAnEvent) {
    initGameData();
    EXPECT_TRUE(getCatData(0).isUnlock);
    EXPECT_EQ(getCatData(0).level, 1);
    EXPECT_EQ(getCatUnlockNum(), 1);
    EXPECT_EQ(checkSaveBufferV1(storedV1()), SaveBufferProblem::kNone);
    EXPECT_EQ(checkSaveBufferV2(storedV2()), SaveBufferProblem::kNone);
    // The first start counts as a reset, from 0 to 1, but is no loss and so sends no event.
    EXPECT_EQ(resetSaveCount(), 1);
    EXPECT_TRUE(host_.events.empty());
    EXPECT_TRUE(keptFiles().empty()) << "nothing to keep";
    // Nothing unlocked: only the room and the window get their first object.
    EXPECT_EQ(data().placementObjectIndex, (std::array<int, 12>{0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}));

    // The next start loads what the first one stored.
    data().currentHoldProduction = 77;
    saveGameData();
    data() = GameData();
    loadGameDataAtLaunch();
    EXPECT_EQ(text(data().currentHoldProduction), "77");
    // Still 1: the launch loaded the stored game and did not start another.
    EXPECT_EQ(resetSaveCount(), 1);
}

TEST_F(Persistence, LosingOnlyV1StartsANewGameOverTheSavedPlacementAndReportsIt) {
    const GameData saved = saveFullRecord();
    // With the counter already at 1, this loss is not taken for a first start and is reported.
    store().setInteger(Common::getKeyResetSaveCount(), 1);
    store().remove(Common::getKeySaveData());
    data() = saved;

    loadGameDataAtLaunch();
    EXPECT_EQ(resetSaveCount(), 2);
    EXPECT_EQ(host_.events, kResetEvent);
    EXPECT_EQ(text(data().currentHoldProduction), "0");
    EXPECT_EQ(getCatUnlockNum(), 1);
    // Placement and dream count come from V2, which is still there, so they outlast the new game
    // that sets the balance to 0.
    EXPECT_EQ(data().placementObjectIndex, saved.placementObjectIndex);
    EXPECT_EQ(data().gameRulesData.dreamTapHairballCount, saved.gameRulesData.dreamTapHairballCount);
}

TEST_F(Persistence, AnUnreadableV1IsKeptInAFileBeforeTheNewGameReplacesIt) {
    saveFullRecord();
    const SaveBytes damaged = truncated(storedV1(), storedV1().size() - 10);
    const std::string stem = writable_.file("VASD-unreadable-" + engine::timestampForFileName(engine::Clock::nowSeconds()));
    // The manual clock stands still, so both losses fall in the same second and want the same file
    // name; the second one gets "-2".
    for (const std::string& expectedPath : {stem + ".bin", stem + "-2.bin"}) {
        // Stored anew in each round, because the new game of the round before has put a good V1 in
        // its place.
        storeV1(damaged);
        testsupport::LogCapture log;
        loadGameDataAtLaunch();
        EXPECT_EQ(engine::readBinaryFile(expectedPath), damaged);
        EXPECT_TRUE(log.contains("kept in " + expectedPath)) << "one line says where";
        EXPECT_EQ(getCatUnlockNum(), 1) << "a new game";
    }
    EXPECT_EQ(keptFiles().size(), 2u) << "the second loss in the same second does not overwrite the first";
    EXPECT_EQ(resetSaveCount(), 2);
    EXPECT_EQ(host_.events, kResetEvent) << "the first loss found the counter at 0";
}

TEST_F(Persistence, AnUnreadableV1ThatCannotBeKeptStillGivesANewGame) {
    storeV1({1, 2, 3, 4, 5, 6, 7, 8});
    const std::string notADirectory = writable_.file("plain-file");
    std::ofstream(notADirectory) << "x";
    // A directory cannot be made below a plain file, so keeping the damaged buffer has to fail.
    engine::FileUtils::instance().setWritablePath(notADirectory + "/sub");
    testsupport::LogCapture log;
    loadGameDataAtLaunch();
    EXPECT_TRUE(log.contains("could not be read nor kept")) << "said so";
    EXPECT_EQ(getCatUnlockNum(), 1);
    EXPECT_EQ(checkSaveBufferV1(storedV1()), SaveBufferProblem::kNone);
}

TEST_F(Persistence, AStoreWithOnlyV1GetsItsPlacementFromTheOpenStories) {
    for (const int goods : {0, 3}) {
        data().goodsData[static_cast<std::size_t>(goods)].isUnlock = true;
        data().storyData[static_cast<std::size_t>(goods)].isOpen = true;
    }
    data().goodsData[5].isUnlock = true;  // story 5 not open: not placed
    data().catData[0] = {.isUnlock = true, .level = 1};
    // V2 is not written, so the launch finds a good V1 alone and has to work out the placement
    // from the goods and stories in it.
    saveGameDataV1();

    loadGameDataAtLaunch();
    EXPECT_EQ(resetSaveCount(), 0) << "a rebuilt V2 is not counted";
    EXPECT_TRUE(host_.events.empty());
    // Goods 0 stands at place 7 and picks window 0, goods 3 at place 2.
    EXPECT_EQ(data().placementObjectIndex, (std::array<int, 12>{0, 0, 0, -1, -1, -1, -1, 0, -1, -1, -1, -1}));
    EXPECT_EQ(checkSaveBufferV2(storedV2()), SaveBufferProblem::kNone);
}

TEST_F(Persistence, AV2WithoutAWindowIsPlacedAgainOnLoad) {
    data().goodsData[11].isUnlock = true;
    data().storyData[11].isOpen = true;
    // The room has object 3 and the window, at position 1, has none, which is what makes the load
    // place things again.
    data().placementObjectIndex = {3, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    saveGameData();
    data().placementObjectIndex.fill(9);

    // V1 is not loaded here, so the placing uses the goods and stories set in memory above.
    ASSERT_TRUE(loadGameDataV2());
    // Goods 11: place 2 at position 1, window at position 7; the room keeps its choice.
    EXPECT_EQ(data().placementObjectIndex, (std::array<int, 12>{3, 7, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
}

TEST_F(Persistence, AnAbsentOrPastInducementTimeLoadsAsNow) {
    // NaN needs a case of its own: it compares false with everything, so a plain `<= 0` test would
    // let it through.
    for (const auto& [stored, expected] : std::vector<std::pair<double, double>>{
             {0.0, kStartTime}, {-5.0, kStartTime}, {std::nan(""), kStartTime}, {1234.5, 1234.5}}) {
        data().lastADBoostInducementTime = stored;
        saveGameDataV1();
        data().lastADBoostInducementTime = 99;
        ASSERT_TRUE(loadGameDataV1());
        EXPECT_EQ(data().lastADBoostInducementTime, expected) << stored;
    }
}

TEST_F(Persistence, AbsentHairballFieldsLoadAsZero) {
    data().hairballData[0] = {.kind = 0, .production = 5, .imageIndex = 0};
    saveGameDataV1();
    // Other values before the load: a loader that skipped absent fields would leave kind 3 and
    // image 6 standing.
    data().hairballData[0] = {.kind = 3, .production = 8, .imageIndex = 6};
    ASSERT_TRUE(loadGameDataV1());
    EXPECT_EQ(data().hairballData[0].kind, 0);
    EXPECT_EQ(data().hairballData[0].imageIndex, 0);
    EXPECT_EQ(text(data().hairballData[0].production), "5");
}

TEST_F(Persistence, IndicesThatWouldLeaveTheirTablesAreBroughtBack) {
    saveFullRecord();
    data().hairballNum = 300;
    data().currentCatIndex = 40;
    data().placementObjectIndex[2] = 9;  // place 2 has two objects
    data().placementObjectIndex[3] = -7;
    saveGameData();
    // Begins after the save, so it counts the load's lines alone: two for the four values put
    // right.
    testsupport::LogCapture log;
    ASSERT_TRUE(loadBoth());
    EXPECT_EQ(data().hairballNum, 256);
    EXPECT_EQ(data().currentCatIndex, 0);
    EXPECT_EQ(data().placementObjectIndex[2], -1);
    EXPECT_EQ(data().placementObjectIndex[3], -1);
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(Persistence, ANewGameStartsItsClocksNowAndMayAskForAReviewAgain) {
    fillEverySavedField(data());
    store().setBool(Common::getKeyIsDisableReviewDialog(), true);
    // Moves the clock off the whole second, so that times kept as double show 0.75 while
    // startDate, a whole number, drops it.
    engine::Clock::advance(0.75);
    const double now = kStartTime + 0.75;

    resetGameData();
    EXPECT_TRUE(getCatData(0).isUnlock);
    EXPECT_EQ(getCatData(0).level, 1);
    EXPECT_EQ(getCatUnlockNum(), 1);
    EXPECT_EQ(text(data().currentHoldProduction), "0");
    const auto& rules = data().gameRulesData;
    EXPECT_EQ(rules.tapHairballRecoveryStartTime, now);
    EXPECT_EQ(rules.dreamWaitStartTime, now);
    EXPECT_GE(rules.dreamAppearTime, 60.0);
    EXPECT_LT(rules.dreamAppearTime, 120.0);
    EXPECT_EQ(rules.dreamTapHairballCount, 0);
    EXPECT_EQ(data().lastBackgroundTime, now);
    EXPECT_EQ(data().lastADBoostInducementTime, now);
    EXPECT_EQ(data().recordData.startDate, static_cast<std::uint32_t>(kStartTime));
    EXPECT_EQ(data().placementObjectIndex, (std::array<int, 12>{0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
    // The default passed is true, so a key that was merely absent would fail; false has to be
    // stored.
    EXPECT_FALSE(store().getBool(Common::getKeyIsDisableReviewDialog(), true));

    // The first dream comes at a time drawn from the shared generator.
    engine::seedRandom(1);
    resetGameData();
    const double first = data().gameRulesData.dreamAppearTime;
    engine::seedRandom(2);
    resetGameData();
    // Different seeds give different times, so the draw follows seedRandom.
    EXPECT_NE(data().gameRulesData.dreamAppearTime, first);
}

TEST_F(Persistence, DerivedValuesAreRecomputedFromTheLoadedLevels) {
    const GameData saved = saveFullRecord();
    data() = saved;
    updateLevelData();
    const GameData expected = data();

    data() = saved;
    // Wrong values in memory: if the launch did not work the derived values out again, 12345 and
    // 54321 would stay.
    for (auto& cat : data().catData) cat.price = cat.autoPoint = cat.tapPoint = 12345;
    for (auto& goods : data().goodsData) goods.price = 54321;
    loadGameDataAtLaunch();
    for (std::size_t i = 0; i < GameData::kCatNum; ++i) {
        EXPECT_EQ(text(data().catData[i].price), text(expected.catData[i].price)) << i;
        EXPECT_EQ(text(data().catData[i].effectedPrice), text(expected.catData[i].effectedPrice)) << i;
        EXPECT_EQ(text(data().catData[i].autoPoint), text(expected.catData[i].autoPoint)) << i;
        EXPECT_EQ(text(data().catData[i].tapPoint), text(expected.catData[i].tapPoint)) << i;
    }
    for (std::size_t i = 0; i < GameData::kGoodsNum; ++i) {
        EXPECT_EQ(text(data().goodsData[i].price), text(expected.goodsData[i].price)) << i;
        EXPECT_EQ(data().goodsData[i].effectValue, expected.goodsData[i].effectValue) << i;
    }
}

// Saved on its own, each buffer says whether it reached the store file.
TEST_F(Persistence, EachBufferSavedOnItsOwnSaysWhetherTheStoreFileWasWritten) {
    ASSERT_TRUE(store().open((writable_.path() / "settings.store").string()));
    for (const auto& [what, save] : {std::pair{"V1", &saveGameDataV1}, std::pair{"V2", &saveGameDataV2}}) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(save());
        testsupport::LogCapture log;
        // Lasts to the end of the round, so V2 starts with the limit lifted. The same save worked
        // just before, so the limit is what makes it fail.
        testsupport::FileSizeLimit full(8);  // the write cannot happen
        EXPECT_FALSE(save()) << "a failed write is not reported as saved";
        EXPECT_EQ(log.lines.size(), 1u);
    }
}

// Both buffers go to the store file in one write: a kill or a failed write
// never leaves a new first buffer beside an old second one.
TEST_F(Persistence, BothBuffersReachTheStoreFileTogetherOrNotAtAll) {
    const std::string file = (writable_.path() / "settings.store").string();
    ASSERT_TRUE(store().open(file));
    const auto writes = store().fileWriteCount();
    ASSERT_TRUE(saveGameData());
    // One write for two buffers; saving them one after the other would make it two.
    EXPECT_EQ(store().fileWriteCount(), writes + 1);
    const SaveBytes oldV1 = storedV1(), oldV2 = storedV2();

    // The balance is part of V1 and the placement of V2, so both buffers would differ from the old
    // ones if the save got through.
    data().currentHoldProduction = 12345;
    data().placementObjectIndex[1] = 5;
    {
        testsupport::LogCapture log;
        testsupport::FileSizeLimit full(8);  // the next write cannot happen
        EXPECT_FALSE(saveGameData()) << "a failed write is not reported as saved";
        EXPECT_EQ(log.lines.size(), 1u);
    }
    // Opened again to compare what the file holds, not what the failed save left in memory. The
    // limit went with the block above.
    ASSERT_TRUE(store().open(file));
    EXPECT_EQ(storedV1(), oldV1);
    EXPECT_EQ(storedV2(), oldV2);
}

} // namespace
