// Rolling backups on the manual clock: how many are kept across days, and
// that only stores holding a game that loads are ever kept.

#include "SaveFilesFixture.h"

#include "host/SaveBackups.h"

#include "support/FileSizeLimit.h"
#include "support/LogCapture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include <sys/stat.h>

namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr std::int64_t kChristmasEve = 1798070400; // 2026-12-24 00:00:00 UTC

// Gives each test one SaveBackups on its own directory. The tests pass the time in as seconds, so
// nothing waits and backup names can be predicted.
class SaveBackupsTest : public hosttest::SaveFilesTest {
protected:
    // The base class, and with it the temporary directory, is constructed before this member, so
    // dir() can be called here.
    host::SaveBackups backups{dir()};

    // Reduces the listing to its names, so that a backup added or removed between two calls shows
    // as a difference. The set drops the order, so a fixed time will do.
    std::set<std::string> names() const {
        std::set<std::string> found;
        for (const auto& e : backups.list(kChristmasEve)) found.insert(e.name);
        return found;
    }
};

} // namespace

TEST_F(SaveBackupsTest, KeepsTheLastTenAndTheNewestOfEachOfSevenDays) {
    // Three saves a day, at 09:00, 13:00 and 21:00, for twelve days.
    int balance = 0;
    std::int64_t now = 0;
    for (int day = 0; day < 12; ++day) {
        for (int hour : {9, 13, 21}) {
            now = kChristmasEve + day * kDay + hour * 3600;
            // The balance doubles as the number of the save: day d, counted from 0, writes 3d+1 to
            // 3d+3, so day 8 holds 25, 26 and 27.
            writeStore(storePath(), ++balance);
            // keep() tells a failure (no value) from nothing kept (an empty name). value_or folds
            // both into an empty string, so each save has to give a real name.
            EXPECT_FALSE(backups.keep(storePath(), now).value_or("").empty()) << "day " << day << " " << hour << ":00";
        }
    }
    const auto kept = backups.list(now);
    // The 10 recent reach back into day 8; days 5 to 7 add their last save.
    ASSERT_EQ(kept.size(), 13u);
    // The list runs newest first: saves 36 down to 27 fill places 0 to 9, and 27 is the evening
    // save of day 8.
    EXPECT_EQ(kept.front().summary->balance, "36");
    EXPECT_EQ(kept[9].summary->balance, "27");
    std::vector<std::string> daily;
    // Days 11 to 8 already have their last save among those ten, so three of the seven days add an
    // entry: 24 from day 7, 21 from day 6 and 18 from day 5.
    for (std::size_t i = 10; i < kept.size(); ++i) daily.push_back(kept[i].summary->balance);
    EXPECT_EQ(daily, (std::vector<std::string>{"24", "21", "18"}));
    EXPECT_GE(kept.back().time, now - 7 * kDay);
}

TEST_F(SaveBackupsTest, ADamagedStoreNeverDisplacesAGoodBackup) {
    // Twelve saves a second apart fall on one day, so the daily rule adds nothing and the last ten
    // remain, balances 2 to 11.
    for (int i = 0; i < 12; ++i) {
        writeStore(storePath(), i);
        backups.keep(storePath(), kChristmasEve + i);
    }
    const auto before = names();
    ASSERT_EQ(before.size(), 10u);

    const std::string good = contentOf(storePath());
    const struct {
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
        // An empty name, not a missing value: refusing a damaged store is a normal outcome. The
        // time is later than the ten backups, so a store kept by mistake would push out the oldest
        // and change names().
        EXPECT_EQ(backups.keep(storePath(), kChristmasEve + 100), std::optional<std::string>("")) << d.what;
        EXPECT_EQ(names(), before) << d.what;
    }
}

TEST_F(SaveBackupsTest, AnUnchangedStoreIsNotKeptTwiceAndOneSecondHoldsSeveral) {
    writeStore(storePath(), 1);
    EXPECT_EQ(backups.keep(storePath(), kChristmasEve), "store-20261224-000000.store");
    EXPECT_EQ(backups.keep(storePath(), kChristmasEve + 5), std::optional<std::string>(""));
    writeStore(storePath(), 2);
    // The content is new but the name of this second is taken, so -2 is added and the first backup
    // is not overwritten.
    EXPECT_EQ(backups.keep(storePath(), kChristmasEve), "store-20261224-000000-2.store");
    EXPECT_EQ(backups.list(kChristmasEve).front().summary->balance, "2");
}

// The autosave's backup: the store's text as the game holds it, never read
// from the disk, kept by the same rules as a store file.
TEST_F(SaveBackupsTest, TheTextTheGameHoldsIsKeptAsItsStoreFileWouldBe) {
    writeStore(storePath(), 1);
    const std::string first = contentOf(storePath());
    writeStore(storePath(), 2);
    const std::string second = contentOf(storePath());
    std::filesystem::remove(storePath());

    EXPECT_EQ(backups.keepText(first, kChristmasEve), "store-20261224-000000.store");
    EXPECT_EQ(contentOf(backups.folder() + "store-20261224-000000.store"), first);
    EXPECT_EQ(backups.keepText(first, kChristmasEve + 60), std::optional<std::string>("")) << "unchanged";
    // A second object has no memory of what the first one kept, so it can only find the text
    // unchanged by looking at the folder.
    host::SaveBackups another(dir());
    EXPECT_EQ(another.keepText(first, kChristmasEve + 60), std::optional<std::string>(""))
        << "unchanged from the newest backup on the disk";
    EXPECT_EQ(another.keepText(second, kChristmasEve + 60), "store-20261224-000100.store");
    // The reverse case: this object last kept the first text itself, yet the newest backup now
    // holds the second. Going by its own memory alone would write a duplicate.
    EXPECT_EQ(backups.keepText(second, kChristmasEve + 120), std::optional<std::string>(""))
        << "the newest backup was written by another";
    for (const std::string& damaged : {std::string(), second.substr(0, second.size() / 2), std::string("hairballs")}) {
        EXPECT_EQ(backups.keepText(damaged, kChristmasEve + 180), std::optional<std::string>("")) << damaged;
    }
    EXPECT_EQ(names().size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(storePath())) << "the store was never needed";
}

// The autosave's backup is the store's file itself under a second name: no
// byte written, and the save that follows replaces the store's name, never
// the file, so the backup keeps the previous save through it and the next.
TEST_F(SaveBackupsTest, TheAutosavesBackupIsTheStoresOwnFileAndKeepsItsBytesThroughTheNextSaves) {
    writeStore(storePath(), 1);
    engine::SettingsStore store;
    ASSERT_TRUE(store.open(storePath()));
    const std::string first = contentOf(storePath());

    ASSERT_EQ(backups.keepStore(store, kChristmasEve), "store-20261224-000000.store");
    const std::string backup = backups.folder() + "store-20261224-000000.store";
    // Equal stamps mean that both names lead to the same file. This has to be checked before the
    // next save, which puts a new file under the store's name.
    EXPECT_EQ(engine::stampOf(backup), engine::stampOf(storePath())) << "one file, two names";
    saveGame(store, 2);
    EXPECT_NE(engine::stampOf(backup)->inode, engine::stampOf(storePath())->inode) << "the save replaced the name";
    EXPECT_EQ(contentOf(backup), first);
    EXPECT_EQ(backups.keepStore(store, kChristmasEve + 30), "store-20261224-000030.store");
    saveGame(store, 3);
    EXPECT_EQ(backups.keepStore(store, kChristmasEve + 60), "store-20261224-000100.store");
    EXPECT_EQ(backups.keepStore(store, kChristmasEve + 90), std::optional<std::string>("")) << "unchanged";

    EXPECT_EQ(contentOf(backup), first);
    std::vector<std::string> balances;
    for (const auto& e : backups.list(kChristmasEve + 90)) balances.push_back(e.summary ? e.summary->balance : e.problem);
    EXPECT_EQ(balances, (std::vector<std::string>{"3", "2", "1"}));
}

// Where the store's file cannot become the backup, the backup is written
// from the text the store holds, and it is that text whatever the file holds.
TEST_F(SaveBackupsTest, WhereTheStoresFileCannotBeLinkedTheBackupIsWrittenFromItsText) {
    namespace fs = std::filesystem;
    // Removes its folder when the test ends, even after a failed assertion. An empty path means
    // that no folder could be made, and the case that needs it is skipped.
    struct OtherDisk { // a folder on another file system, where this machine has one
        std::string path;
        OtherDisk() {
            // mkdtemp() writes the chosen name over the X's, so this must be a writable array and
            // not a pointer to a literal.
            char name[] = "/dev/shm/velune-backups-XXXXXX";
            if (fs::is_directory("/dev/shm") && ::mkdtemp(name) != nullptr) path = std::string(name) + "/";
        }
        ~OtherDisk() {
            std::error_code ec;
            if (!path.empty()) fs::remove_all(path, ec);
        }
    } otherDisk;
    // storeAt runs first and gives the real path of the store's file, or an empty string to skip
    // the case. spoil runs once the store is open and makes the file unfit to be linked.
    const struct {
        const char* what;
        std::function<bool(const std::string& writable)> spoil; // false: this machine cannot
        std::function<std::string(const std::string& writable)> storeAt;
    } cases[] = {
        {"the store's file is gone", [](const std::string& w) { return fs::remove(w + host::kStoreFileName); },
         [](const std::string& w) { return w + host::kStoreFileName; }},
        {"the store's file was rewritten in place since the store wrote it",
         [](const std::string& w) {
             // Truncating keeps the same file under the name, so a link would succeed and carry
             // the wrong content.
             std::ofstream(w + host::kStoreFileName, std::ios::trunc) << "hairballs";
             return true;
         },
         [](const std::string& w) { return w + host::kStoreFileName; }},
        {"the store links to a file on another file system", [](const std::string&) { return true; },
         [&otherDisk](const std::string& w) {
             // A hard link cannot cross file systems, but /dev/shm may share one with the
             // temporary directory. With equal devices the link could succeed, so the case is
             // skipped.
             if (otherDisk.path.empty() || engine::stampOf(otherDisk.path)->device == engine::stampOf(w)->device) {
                 return std::string();
             }
             fs::create_symlink(otherDisk.path + "settings.store", w + host::kStoreFileName);
             return otherDisk.path + "settings.store";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string writable = dir() + c.what + "/";
        fs::create_directories(writable);
        const std::string file = c.storeAt(writable);
        if (file.empty()) continue; // no other file system here
        writeStore(file, 5);
        engine::SettingsStore store;
        ASSERT_TRUE(store.open(writable + host::kStoreFileName));
        const std::string text = store.fileText();
        ASSERT_EQ(contentOf(file), text);
        if (!c.spoil(writable)) continue;

        host::SaveBackups other(writable);
        const auto name = other.keepStore(store, kChristmasEve);
        ASSERT_TRUE(name && !name->empty());
        const std::string backup = other.folder() + *name;
        EXPECT_EQ(contentOf(backup), text);
        // Different inodes show that the backup is a file of its own. In the first case the
        // store's file is gone and has no stamp, so a default one is compared.
        EXPECT_NE(engine::stampOf(backup)->inode, engine::stampOf(file).value_or(engine::FileStamp{}).inode);
        saveGame(store, 6);
        EXPECT_EQ(contentOf(backup), text);
        ASSERT_EQ(other.list(kChristmasEve).size(), 1u);
        EXPECT_EQ(other.list(kChristmasEve).front().summary->balance, "5");
    }
}

TEST_F(SaveBackupsTest, ListsWhatEachBackupHoldsAndNamesOnlyItsOwnFiles) {
    writeStore(storePath(), 42);
    const std::string name = backups.keep(storePath(), kChristmasEve).value_or("");
    // A backup damaged after it was written is listed as damaged, whatever its name says.
    ASSERT_TRUE(engine::writeFileAtomically(backups.folder() + "store-20261223-120000.store", "broken"));
    // Anything but a file that has a backup's name is listed, never read or removed.
    ASSERT_EQ(::mkfifo((backups.folder() + "store-20261222-120000.store").c_str(), 0644), 0);
    // The link leads to a store that loads, yet it has to be left alone as well. The pipe above
    // has no writer, so opening it to read would block the test.
    std::filesystem::create_symlink(storePath(), backups.folder() + "store-20261221-120000.store");
    const auto listed = backups.list(kChristmasEve);
    // The names are dated 24, 23, 22 and 21 December, so the newest-first order fixes each index
    // below.
    ASSERT_EQ(listed.size(), 4u);
    EXPECT_EQ(listed[0].summary->balance, "42");
    EXPECT_EQ(listed[0].summary->unlockedCats, 1);
    EXPECT_FALSE(listed[1].summary);
    EXPECT_NE(listed[1].problem.find("damaged"), std::string::npos) << listed[1].problem;
    for (const auto& other : {listed[2], listed[3]}) {
        EXPECT_FALSE(other.summary) << other.name;
        EXPECT_EQ(other.problem, "not a regular file, left alone") << other.name;
        EXPECT_EQ(backups.pathOf(other.name), "") << "nor restored: " << other.name;
    }

    EXPECT_EQ(backups.pathOf(name), backups.folder() + name);
    // A path is given only for a bare, well-formed backup name. Climbing out, absolute paths,
    // subfolders and the lock file are turned down with an empty string.
    for (const char* other : {"../settings.store", "/etc/passwd", "store-x.store", "", "velune.lock",
                              "sub/store-20261224-000000.store"}) {
        EXPECT_EQ(backups.pathOf(other), "") << other;
    }
}

// The clock was once set to 2099 and back: the backups taken then count as
// the oldest, so the recent ones are kept as if they were not there.
TEST_F(SaveBackupsTest, BackupsDatedInTheFutureNeverPushOutTheRecentOnes) {
    constexpr std::int64_t k2099 = 4070908800; // 2099-01-01 00:00:00 UTC
    // The future backups fill the whole quota of recent ones, so if their dates counted as newest,
    // a backup of today would have no place among them.
    for (int i = 0; i < host::SaveBackups::kRecentKept; ++i) {
        writeStore(storePath(), 1000 + i);
        ASSERT_TRUE(backups.keep(storePath(), k2099 + i));
    }
    for (int hour = 0; hour < 12; ++hour) {
        writeStore(storePath(), hour);
        EXPECT_FALSE(backups.keep(storePath(), kChristmasEve + hour * 3600).value_or("").empty()) << hour;
    }
    const auto kept = backups.list(kChristmasEve + 11 * 3600);
    ASSERT_EQ(kept.size(), 10u) << "the last ten, none of 2099 left";
    // Place 0 holds the save of hour 11 and place 9 that of hour 2.
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i].summary->balance, std::to_string(11 - i));

    // Before the ten recent ones exist, the future ones are listed last.
    host::SaveBackups other(dir() + "other/");
    std::filesystem::create_directories(other.folder());
    // A copy of a real backup, so that only the date in its name sets it apart.
    std::filesystem::copy_file(backups.folder() + kept.front().name, other.folder() + "store-20990101-000000.store");
    writeStore(storePath(), 5);
    ASSERT_TRUE(other.keep(storePath(), kChristmasEve));
    const auto listed = other.list(kChristmasEve);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed.front().name, "store-20261224-000000.store");
}

TEST_F(SaveBackupsTest, TheTemporaryFilesOfAKilledBackupAreRemovedByTheNext) {
    writeStore(storePath(), 1);
    ASSERT_TRUE(backups.keep(storePath(), kChristmasEve));
    // The first leftover has the name that the next backup takes, a minute after midnight; the
    // second has a token before .tmp. Both forms have to be recognised.
    const std::string torn = backups.folder() + "store-20261224-000100.store.tmp";
    const std::string tornWithToken = backups.folder() + "store-20261224-000200.store.k3jd9a0q.tmp";
    const std::string notOurs = backups.folder() + "notes.tmp";
    for (const auto& path : {torn, tornWithToken, notOurs}) std::ofstream(path) << "velune-settings 1\n";
    // The game has to change here, since an unchanged store would give no new backup.
    writeStore(storePath(), 2);
    ASSERT_TRUE(backups.keep(storePath(), kChristmasEve + 60));
    EXPECT_FALSE(std::filesystem::exists(torn));
    EXPECT_FALSE(std::filesystem::exists(tornWithToken));
    EXPECT_TRUE(std::filesystem::exists(notOurs)) << "a file not named like a backup is left alone";
    EXPECT_EQ(names().size(), 2u);
}

TEST_F(SaveBackupsTest, ABackupThatCannotBeWrittenIsAFailureNotNothingToKeep) {
    const struct {
        const char* what;
        bool backupsIsAFile;
        // The first line of a store is 18 bytes by itself, so a limit of 16 stops a backup from
        // being written whole.
        rlim_t fileSizeLimit;
    } cases[] = {
        {"backups is a file", true, RLIM_INFINITY},
        {"the disk is full", false, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string writable = dir() + c.what + "/";
        std::filesystem::create_directories(writable);
        host::SaveBackups spoilt(writable);
        writeStore(writable + host::kStoreFileName, 7);
        if (c.backupsIsAFile) std::ofstream(writable + "backups") << "not a folder";
        testsupport::LogCapture log;
        // Declared after the store is written, as the limit would stop that write too, and inside
        // the loop so that it ends with its case.
        testsupport::FileSizeLimit full(c.fileSizeLimit);
        // No value is expected, because an empty name would say that there was nothing to keep.
        EXPECT_EQ(spoilt.keep(writable + host::kStoreFileName, kChristmasEve), std::nullopt);
        EXPECT_EQ(log.lines.size(), 1u);
    }
}
