// Rolling backups on the manual clock: how many are kept across days, and
// that only stores holding a game that loads are ever kept.

#include "SaveFilesFixture.h"

#include "host/SaveBackups.h"

#include <filesystem>
#include <set>

namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;
// Midnight, so adding hour * 3600 gives the time of day directly.
constexpr std::int64_t kChristmasEve = 1798070400; // 2026-12-24 00:00:00 UTC

class SaveBackupsTest : public hosttest::SaveFilesTest {
protected:
    // Initialised after the base class, whose dir() it needs.
    host::SaveBackups backups{dir()};

    // A set, so that two states of the folder can be compared without regard to order.
    std::set<std::string> names() const {
        std::set<std::string> found;
        for (const auto& e : backups.list()) found.insert(e.name);
        return found;
    }
};

} // namespace

TEST_F(SaveBackupsTest, KeepsTheLastTenAndTheNewestOfEachOfSevenDays) {
    // Three saves a day, at 09:00, 13:00 and 21:00, for twelve days.
    int balance = 0;
    // Outlives the loops because the last check measures the oldest backup's age from the final
    // save.
    std::int64_t now = 0;
    for (int day = 0; day < 12; ++day) {
        for (int hour : {9, 13, 21}) {
            now = kChristmasEve + day * kDay + hour * 3600;
            // A new balance each time makes every store different, as an unchanged one would not
            // be kept. It also identifies the save: day d ends with 3 * d + 3, so day 11 ends with
            // 36.
            writeStore(storePath(), ++balance);
            EXPECT_FALSE(backups.keep(storePath(), now).empty()) << "day " << day << " " << hour << ":00";
        }
    }
    const auto kept = backups.list();
    // The 10 recent reach back into day 8; days 5 to 7 add their last save.
    ASSERT_EQ(kept.size(), 13u);
    // The list runs from newest to oldest. The ten recent ones are 36 down to 27, where 27 is the
    // last save of day 8; days 7, 6 and 5 then add 24, 21 and 18, which makes 13.
    EXPECT_EQ(kept.front().summary->balance, "36");
    EXPECT_EQ(kept[9].summary->balance, "27");
    std::vector<std::string> daily;
    for (std::size_t i = 10; i < kept.size(); ++i) daily.push_back(kept[i].summary->balance);
    EXPECT_EQ(daily, (std::vector<std::string>{"24", "21", "18"}));
    EXPECT_GE(kept.back().time, now - 7 * kDay);
}

TEST_F(SaveBackupsTest, ADamagedStoreNeverDisplacesAGoodBackup) {
    // Twelve saves one second apart fill the ten places. They share one day, whose newest is
    // already among the ten, so the daily rule adds nothing.
    for (int i = 0; i < 12; ++i) {
        writeStore(storePath(), i);
        backups.keep(storePath(), kChristmasEve + i);
    }
    const auto before = names();
    ASSERT_EQ(before.size(), 10u);

    const std::string good = contentOf(storePath());
    const struct {
        // The rows fail at different depths, from text that is no store at all to a store whose
        // save does not verify.
        const char* what;
        std::string text;
    } damaged[] = {
        {"cut short", good.substr(0, good.size() / 2)},
        {"not a store", "hairballs"},
        {"a store without a game", "velune-settings 1\ni\tinterstitialLoadCount\t3\nend\t1\n"},
        {"a save that does not verify", "velune-settings 1\nd\tVASD\tAAAAAAAAAAAAAA==\nend\t1\n"},
    };
    for (const auto& d : damaged) {
        ASSERT_TRUE(engine::writeFileAtomically(storePath(), d.text));
        EXPECT_EQ(backups.keep(storePath(), kChristmasEve + 100), "") << d.what;
        // The folder is already full, so a damaged store that was kept would push out the oldest
        // good backup and change the names.
        EXPECT_EQ(names(), before) << d.what;
    }
}

TEST_F(SaveBackupsTest, AnUnchangedStoreIsNotKeptTwiceAndOneSecondHoldsSeveral) {
    writeStore(storePath(), 1);
    EXPECT_EQ(backups.keep(storePath(), kChristmasEve), "store-20261224-000000.store");
    // Content decides, not time: the same store five seconds later is refused with an empty name.
    EXPECT_EQ(backups.keep(storePath(), kChristmasEve + 5), "");
    writeStore(storePath(), 2);
    // Different content in a second already taken gets a counter instead of overwriting the first
    // file, and the list below puts it ahead of that file.
    EXPECT_EQ(backups.keep(storePath(), kChristmasEve), "store-20261224-000000-2.store");
    EXPECT_EQ(backups.list().front().summary->balance, "2");
}

TEST_F(SaveBackupsTest, ListsWhatEachBackupHoldsAndNamesOnlyItsOwnFiles) {
    writeStore(storePath(), 42);
    const std::string name = backups.keep(storePath(), kChristmasEve);
    // A backup damaged after it was written is listed as damaged, whatever its name says.
    ASSERT_TRUE(engine::writeFileAtomically(backups.folder() + "store-20261223-120000.store", "broken"));
    const auto listed = backups.list();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].summary->balance, "42");
    EXPECT_EQ(listed[0].summary->unlockedCats, 1);
    EXPECT_FALSE(listed[1].summary);
    EXPECT_NE(listed[1].problem.find("damaged"), std::string::npos) << listed[1].problem;

    EXPECT_EQ(backups.pathOf(name), backups.folder() + name);
    for (const char* other : {"../settings.store", "/etc/passwd", "store-x.store", "", "velune.lock",
                              "sub/store-20261224-000000.store"}) {
        // The name must match as a whole: the last entry ends in a valid backup name but is
        // refused for its folder part.
        EXPECT_EQ(backups.pathOf(other), "") << other;
    }
}
