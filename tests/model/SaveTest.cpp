/*
 * Gives the save tests a game with varied, repeatable contents and a way to compare two games
 * field by field. A test fills the data, saves it or builds its buffers, loads it into cleared
 * data and compares the result with a copy taken before. The values come from index arithmetic and
 * constants, so a failure repeats exactly. The two functions have to cover the same fields: one
 * that is filled but not compared can be lost unnoticed, and one compared but not filled may match
 * merely because both sides hold the default.
 */
#include "SaveTest.h"

#include <algorithm>

namespace savetest {
namespace {

using testsupport::amount;

// 10 to 18 digits: two limbs, up to the game's cap (a save holds no more).
std::string largeAmount(int seed) {
    // The first digit is 1 to 9, never 0, so the text has no leading zero to lose when it is read
    // as a number and printed again. Seed 0 gives "1036925814", 10 digits; seed 301 has 301 % 9 =
    // 4, so it starts with 5 and adds 13 digits: "57036925814703".
    std::string digits = std::to_string(seed % 9 + 1);
    for (int i = 0; i < 9 + seed % 9; ++i) digits += static_cast<char>('0' + (seed * 7 + i * 3) % 10);
    return digits;
}

} // namespace

// Values differ between neighbouring entries, so an entry read from the wrong position shows up.
// They must also stay within what loading accepts, or the load repairs them and the comparison
// fails.
void fillEverySavedField(GameData& data) {
    for (std::size_t i = 0; i < data.catData.size(); ++i) {
        auto& cat = data.catData[i];
        // Locks cats 1, 4, 7 and so on. They keep a level above 0, as cat 1 does with 37, which
        // shows that a locked cat's level is stored too.
        cat.isUnlock = i % 3 != 1;
        // Only cat 0 needs the minimum: its product is 0 but it is unlocked, so it gets level 1.
        cat.level = std::max(static_cast<int>(i * 37 % 301), cat.isUnlock ? 1 : 0);  // an unlocked cat plays
        cat.lastSelectTime = modeltest::kStartTime - 1000.5 * static_cast<double>(i);
    }
    for (std::size_t i = 0; i < data.goodsData.size(); ++i) {
        auto& goods = data.goodsData[i];
        goods.isUnlock = i % 2 == 0;
        goods.level = static_cast<int>(i * 13 % 101);
        goods.makeStartTime = modeltest::kStartTime + 0.125 * static_cast<double>(i);
        // Falls from 30 to 6.75 over the 32 goods, so it stays positive.
        goods.makeWaitTime = 30.0 - 0.75 * static_cast<double>(i);
    }
    for (std::size_t i = 0; i < data.storyData.size(); ++i) data.storyData[i].isOpen = i % 4 != 3;
    for (std::size_t i = 0; i < data.hairballData.size(); ++i) {
        auto& hairball = data.hairballData[i];
        // Kind and image index are both 0 for hairball 0, which covers scalars the buffer leaves
        // out because they are zero.
        hairball.kind = static_cast<int>(i % 4);
        hairball.production = amount(largeAmount(static_cast<int>(i)));
        hairball.imageIndex = static_cast<int>(i % 12);
    }
    data.hairballNum = GameData::kHairballSlotNum;
    auto& rules = data.gameRulesData;
    rules.isBoost = true;
    rules.boostElapsedTime = 12.5;
    rules.lastTapTime = modeltest::kStartTime - 3.25;
    rules.tapHairballNum = 137;
    rules.tapHairballRecoveryStartTime = modeltest::kStartTime - 20.0;
    rules.isDreamTimer = true;
    rules.dreamElapsedTime = 44.75;
    rules.dreamAppearTime = 612.0;
    rules.isDreamAppearTimeRenew = true;
    rules.dreamWaitStartTime = modeltest::kStartTime - 7.0;
    rules.dreamTapHairballCount = 93;
    rules.isDreamTapAppear = true;
    auto& record = data.recordData;
    record.tapCount = amount("999999999999999999");
    // Seeds from 301 on lie past the 256 hairballs' indexes, and each record gets its own, so two
    // swapped amounts do not compare equal.
    record.tapProduction = amount(largeAmount(301));
    record.totalProduction = amount(largeAmount(302));
    record.bestHoldProduction = amount(largeAmount(303));
    record.tapPointPerOne = amount(largeAmount(305));
    record.autoPointPerOne = amount("1000000000");
    record.startDate = 2208988800u;  // 2040, past the signed 32-bit range
    data.settingData = {false, true, false};
    // Has to name an unlocked cat: 11 % 3 is 2, so cat 11 is unlocked, while 10 would be locked
    // and make the load repair the save.
    data.currentCatIndex = 11;
    data.currentHoldProduction = amount(largeAmount(399));
    for (std::size_t i = 0; i < data.unlockAchievement.size(); ++i) data.unlockAchievement[i] = i % 3 == 0;
    data.tutorialStep = 6;
    data.lastBackgroundTime = modeltest::kStartTime - 600.5;
    data.lastADBoostInducementTime = modeltest::kStartTime - 3600.0;
    // A position of each place's own list.
    data.placementObjectIndex = {2, 7, 1, 0, 2, -1, 1, 0, 4, 3, -1, 2};
}

// Uses expectations that do not stop the test, so one run reports every field that differs, with
// the index for list entries. Both games need lists of the same length, since the expected one
// sets the loop bounds and the actual one is read at the same indexes.
void expectSavedFieldsEqual(const GameData& actual, const GameData& expected) {
    using modeltest::text;
    for (std::size_t i = 0; i < expected.catData.size(); ++i) {
        const auto &a = actual.catData[i], &e = expected.catData[i];
        EXPECT_EQ(a.isUnlock, e.isUnlock) << "cat " << i;
        EXPECT_EQ(a.level, e.level) << "cat " << i;
        // Times are compared exactly, with no tolerance: a save has to return the same double it
        // was given.
        EXPECT_EQ(a.lastSelectTime, e.lastSelectTime) << "cat " << i;
    }
    for (std::size_t i = 0; i < expected.goodsData.size(); ++i) {
        const auto &a = actual.goodsData[i], &e = expected.goodsData[i];
        EXPECT_EQ(a.isUnlock, e.isUnlock) << "goods " << i;
        EXPECT_EQ(a.level, e.level) << "goods " << i;
        EXPECT_EQ(a.makeStartTime, e.makeStartTime) << "goods " << i;
        EXPECT_EQ(a.makeWaitTime, e.makeWaitTime) << "goods " << i;
    }
    for (std::size_t i = 0; i < expected.storyData.size(); ++i) {
        EXPECT_EQ(actual.storyData[i].isOpen, expected.storyData[i].isOpen) << "story " << i;
    }
    for (std::size_t i = 0; i < expected.hairballData.size(); ++i) {
        const auto &a = actual.hairballData[i], &e = expected.hairballData[i];
        EXPECT_EQ(a.kind, e.kind) << "hairball " << i;
        // Amounts are compared as decimal text, so a failure prints the digits of both sides.
        EXPECT_EQ(text(a.production), text(e.production)) << "hairball " << i;
        EXPECT_EQ(a.imageIndex, e.imageIndex) << "hairball " << i;
    }
    EXPECT_EQ(actual.hairballNum, expected.hairballNum);
    const auto &ar = actual.gameRulesData, &er = expected.gameRulesData;
    EXPECT_EQ(ar.isBoost, er.isBoost);
    EXPECT_EQ(ar.boostElapsedTime, er.boostElapsedTime);
    EXPECT_EQ(ar.lastTapTime, er.lastTapTime);
    EXPECT_EQ(ar.tapHairballNum, er.tapHairballNum);
    EXPECT_EQ(ar.tapHairballRecoveryStartTime, er.tapHairballRecoveryStartTime);
    EXPECT_EQ(ar.isDreamTimer, er.isDreamTimer);
    EXPECT_EQ(ar.dreamElapsedTime, er.dreamElapsedTime);
    EXPECT_EQ(ar.dreamAppearTime, er.dreamAppearTime);
    EXPECT_EQ(ar.isDreamAppearTimeRenew, er.isDreamAppearTimeRenew);
    EXPECT_EQ(ar.dreamWaitStartTime, er.dreamWaitStartTime);
    EXPECT_EQ(ar.dreamTapHairballCount, er.dreamTapHairballCount);
    EXPECT_EQ(ar.isDreamTapAppear, er.isDreamTapAppear);
    const auto &ad = actual.recordData, &ed = expected.recordData;
    EXPECT_EQ(text(ad.tapCount), text(ed.tapCount));
    EXPECT_EQ(text(ad.tapProduction), text(ed.tapProduction));
    EXPECT_EQ(text(ad.totalProduction), text(ed.totalProduction));
    EXPECT_EQ(text(ad.bestHoldProduction), text(ed.bestHoldProduction));
    EXPECT_EQ(text(ad.tapPointPerOne), text(ed.tapPointPerOne));
    EXPECT_EQ(text(ad.autoPointPerOne), text(ed.autoPointPerOne));
    EXPECT_EQ(ad.startDate, ed.startDate);
    EXPECT_EQ(actual.settingData.isBGM, expected.settingData.isBGM);
    EXPECT_EQ(actual.settingData.isSE, expected.settingData.isSE);
    EXPECT_EQ(actual.settingData.isNotification, expected.settingData.isNotification);
    EXPECT_EQ(actual.currentCatIndex, expected.currentCatIndex);
    EXPECT_EQ(text(actual.currentHoldProduction), text(expected.currentHoldProduction));
    // Compares the whole list at once, so a failure here does not name the entry as the loops
    // above do.
    EXPECT_EQ(actual.unlockAchievement, expected.unlockAchievement);
    EXPECT_EQ(actual.tutorialStep, expected.tutorialStep);
    EXPECT_EQ(actual.lastBackgroundTime, expected.lastBackgroundTime);
    EXPECT_EQ(actual.lastADBoostInducementTime, expected.lastADBoostInducementTime);
    EXPECT_EQ(actual.placementObjectIndex, expected.placementObjectIndex);
}

} // namespace savetest
