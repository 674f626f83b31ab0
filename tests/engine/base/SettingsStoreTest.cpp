/*
 * Drives the one shared settings store through changes, reopenings and damaged files, checking
 * both its values in memory and the bytes on disk. Opening a path replaces what is in memory with
 * what the file holds, so the tests reopen to see what was really saved. Outside a batch a change
 * is written at once; inside one, the write waits for the outermost batch. A file that cannot be
 * used is moved aside if possible, and keptAsidePath tells where it went. The file is text: a
 * header, one tab-separated line for each value, and a closing line with their count.
 */
#include "engine/base/SettingsStore.h"

#include "engine/base/FileIO.h"
#include "support/FileSizeLimit.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include "engine/base/Clock.h"

#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/stat.h>

namespace {

using engine::SettingsStore;

class SettingsStoreTest : public ::testing::Test {
protected:
    // The store outlives each test, so its values and its bound file would carry over to the next
    // one. This runs before dir is destroyed, so the store lets go of the file first.
    void TearDown() override { SettingsStore::instance().reset(); }

    SettingsStore& store() { return SettingsStore::instance(); }
    std::string storeFile() const { return dir.file("settings.dat"); }

    // Goes around the store to plant exact bytes, replacing what the file held. The unnamed stream
    // closes at the end of the statement, so the content is on disk before the next open.
    void writeRaw(const std::string& path, const std::string& content) {
        std::ofstream(path, std::ios::binary) << content;
    }

    testsupport::TempDir dir;
};

// No file is opened here, so the store also works in memory alone. A key that holds another type
// is treated like a missing one: reading 7 as a boolean gives the default, and the integer stays
// as it was.
TEST_F(SettingsStoreTest, ReadsDefaultsForMissingKeysAndWrongTypes) {
    store().setInteger("count", 7);
    EXPECT_TRUE(store().getBool("absent", true));
    EXPECT_EQ(store().getInteger("absent", -1), -1);
    EXPECT_EQ(store().getData("absent", {1, 2}), (SettingsStore::Bytes{1, 2}));
    EXPECT_FALSE(store().getBool("count", false)) << "an integer is not read as a boolean";
    EXPECT_EQ(store().getInteger("count"), 7);
}

TEST_F(SettingsStoreTest, ValuesSurviveReopening) {
    ASSERT_TRUE(store().open(storeFile()));
    SettingsStore::Bytes blob;
    // Each byte value occurs once, so zeros, tabs and newlines must all survive being stored in a
    // file of text lines.
    for (int i = 0; i < 256; ++i) blob.push_back(static_cast<std::uint8_t>(i));
    store().setBool("flag", true);
    store().setInteger("negative", -123456);
    store().setData("blob", blob);
    store().setData("empty", {});

    ASSERT_TRUE(store().open(storeFile()));
    EXPECT_TRUE(store().getBool("flag"));
    EXPECT_EQ(store().getInteger("negative"), -123456);
    EXPECT_EQ(store().getData("blob"), blob);
    EXPECT_TRUE(store().hasKey("empty"));
    // The default {9} would show up if empty data were taken for a missing key.
    EXPECT_TRUE(store().getData("empty", {9}).empty());
}

// A tab separates the fields of a line, so a key that contains one would be read back as two
// fields. A refused key does not reach memory either, unlike a valid change whose write fails.
TEST_F(SettingsStoreTest, RejectsKeysThatWouldBreakTheFile) {
    testsupport::LogCapture log;
    ASSERT_TRUE(store().open(storeFile()));
    EXPECT_FALSE(store().setInteger("bad\tkey", 1));
    EXPECT_FALSE(store().setInteger("", 1));
    EXPECT_FALSE(store().hasKey("bad\tkey"));
    EXPECT_TRUE(log.contains("invalid key"));
}

TEST_F(SettingsStoreTest, TornTemporaryFileLeavesThePreviousStoreIntact) {
    ASSERT_TRUE(store().open(storeFile()));
    store().setInteger("balance", 42);
    // A crash while writing the next version leaves half a temporary file.
    writeRaw(storeFile() + ".tmp", "velune-settings 1\ni\tbalance\t99");

    // The temporary file is not taken for the store: the value is still 42, not 99.
    ASSERT_TRUE(store().open(storeFile()));
    EXPECT_EQ(store().getInteger("balance"), 42);
    // The leftover must not hinder the next save either.
    store().setInteger("balance", 43);
    ASSERT_TRUE(store().open(storeFile()));
    EXPECT_EQ(store().getInteger("balance"), 43);
}

TEST_F(SettingsStoreTest, UnreadableFilesAreKeptAsideAndTheStoreStartsEmpty) {
    const std::string cases[] = {
        "garbage",
        "velune-settings 1\ni\tbalance\t42\n",                // cut short: no closing line
        "velune-settings 1\ni\tbalance\t42\nend\t2\n",        // wrong count
        "velune-settings 1\nd\tblob\t@@@@\nend\t1\n",         // bad base64
        "velune-settings 1\nb\tflag\tmaybe\nend\t1\n",        // bad boolean
        "velune-settings 1\ni\tn\t99999999999\nend\t1\n",     // integer out of range
    };
    for (const auto& content : cases) {
        SCOPED_TRACE(content);
        testsupport::LogCapture log;
        writeRaw(storeFile(), content);
        EXPECT_FALSE(store().open(storeFile()));
        // Two of the cases hold a well-formed balance line ahead of what is wrong with them, so
        // this shows that no part of a refused file is loaded.
        EXPECT_FALSE(store().hasKey("balance"));
        const std::string aside = store().keptAsidePath();
        ASSERT_FALSE(aside.empty());
        EXPECT_EQ(engine::readTextFile(aside).value_or(""), content) << "the bytes are kept as they were";
        // The file is moved, not copied, which leaves the path free for the next save.
        EXPECT_FALSE(std::filesystem::exists(storeFile()));
        EXPECT_TRUE(log.contains("kept aside"));
        std::filesystem::remove(aside);
    }
}

// A player who keeps the store in a synced folder links it into place: the
// game reads and saves it there, and the link stays a link. A link to
// anything else is kept aside unread, like any unreadable store.
TEST_F(SettingsStoreTest, AStoreLinkedToAFileIsSavedThroughTheLink) {
    // The store writes the target itself first, so the link later leads to a valid file.
    const std::string kept = storeFile() + ".synced";
    ASSERT_TRUE(store().open(kept));
    store().setInteger("balance", 42);
    std::filesystem::create_symlink(kept, storeFile());
    ASSERT_TRUE(store().open(storeFile()));
    EXPECT_EQ(store().getInteger("balance"), 42);
    store().setInteger("balance", 43);
    EXPECT_TRUE(std::filesystem::is_symlink(storeFile())) << "the link is not replaced by a file";
    // Opening the target directly shows that 43 went through the link into the file behind it.
    ASSERT_TRUE(store().open(kept));
    EXPECT_EQ(store().getInteger("balance"), 43);

    // Removes only the link; the file it leads to stays.
    std::filesystem::remove(storeFile());
    std::filesystem::create_symlink("/dev/null", storeFile());
    testsupport::LogCapture log;
    EXPECT_FALSE(store().open(storeFile()));
    EXPECT_TRUE(std::filesystem::is_symlink(store().keptAsidePath())) << "kept aside as the link it is";
    store().setInteger("balance", 1);
    // With the link moved away, the save must not bring it back, and the check below shows that
    // the device behind it was neither moved nor replaced.
    EXPECT_FALSE(std::filesystem::is_symlink(storeFile()));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

TEST_F(SettingsStoreTest, ABatchWritesTheFileOnceWhenTheOutermostBatchCommits) {
    ASSERT_TRUE(store().open(storeFile()));
    // Later counts are compared with this one, so the test does not depend on where the counter
    // starts.
    const auto before = store().fileWriteCount();
    {
        // This batch is not committed by a call. Its destructor does it at the closing brace, and
        // the twelve changes, ten integers, the flag and the removal, make one write.
        SettingsStore::Batch outer(store());
        for (int i = 0; i < 10; ++i) store().setInteger("key" + std::to_string(i), i);
        {
            SettingsStore::Batch inner(store());
            store().setBool("flag", true);
            store().remove("key0");
            // The inner commit reports success although nothing has been written yet.
            EXPECT_TRUE(inner.commit());
        }
        EXPECT_EQ(store().fileWriteCount(), before) << "an inner batch leaves the write to the outer one";
        EXPECT_FALSE(std::filesystem::exists(storeFile())) << "nothing on disk before the commit";
        EXPECT_EQ(store().getInteger("key3"), 3) << "values read back at once";
    }
    EXPECT_EQ(store().fileWriteCount(), before + 1);
    ASSERT_TRUE(store().open(storeFile()));
    EXPECT_EQ(store().getInteger("key9"), 9);
    EXPECT_TRUE(store().getBool("flag"));
    // key0 was set and removed within the same batch, so it must not appear in the file.
    EXPECT_FALSE(store().hasKey("key0"));

    const auto afterFirst = store().fileWriteCount();
    { SettingsStore::Batch unused(store()); }
    EXPECT_EQ(store().fileWriteCount(), afterFirst) << "a batch without changes writes nothing";
    store().setInteger("single", 1);
    EXPECT_EQ(store().fileWriteCount(), afterFirst + 1) << "outside a batch every change still writes";
}

TEST_F(SettingsStoreTest, ABatchWhoseWriteFailsLeavesThePreviousFileWhole) {
    ASSERT_TRUE(store().open(storeFile()));
    store().setInteger("first", 1);
    store().setInteger("second", 2);
    const auto onDisk = engine::readTextFile(storeFile());
    ASSERT_TRUE(onDisk);
    const auto writesBefore = store().fileWriteCount();
    testsupport::LogCapture log;
    // The two values above are saved before the limit applies, which gives the test an old file to
    // compare with.
    testsupport::FileSizeLimit full(8);  // a full disk: the new file cannot be written
    // Declared after the log and the limit, the batch is destroyed before them, so both are still
    // in place when its destructor runs.
    SettingsStore::Batch batch(store());
    store().setInteger("first", 10);
    store().setInteger("second", 20);
    EXPECT_FALSE(batch.commit());
    // Asking again gives the same answer, and the single log line checked below shows that the
    // failure is not reported twice.
    EXPECT_FALSE(batch.commit()) << "the result stays with the batch";
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(store().fileWriteCount(), writesBefore) << "a failed write does not count";
    EXPECT_EQ(engine::readTextFile(storeFile()), onDisk) << "both old values, neither new one";
    EXPECT_EQ(store().getInteger("second"), 20) << "the new values stay in memory";

    // Reopening drops the unsaved 10 and 20 and brings back the values of the last good write.
    ASSERT_TRUE(store().open(storeFile()));
    EXPECT_EQ(store().getInteger("first"), 1);
    EXPECT_EQ(store().getInteger("second"), 2);
}

// A backup of the file is taken from this text, so it must never differ from
// what the file holds, whatever happened to the last write.
TEST_F(SettingsStoreTest, TheTextItHoldsIsWhatItsFileHolds) {
    // A missing file reads as the empty string, which is also what fileText gives when there is no
    // file, so the two can be compared directly.
    const auto onDisk = [this] { return engine::readTextFile(storeFile()).value_or(""); };
    ASSERT_TRUE(store().open(storeFile()));
    EXPECT_EQ(store().fileText(), "") << "no file yet";
    store().setInteger("first", 1);
    EXPECT_EQ(store().fileText(), onDisk()) << "written";
    {
        SettingsStore::Batch batch(store());
        store().setInteger("second", 2);
        // The text from the first write is still there, so the next check cannot pass merely
        // because both sides are empty.
        EXPECT_NE(store().fileText(), std::string()) << "the batch has not written yet";
        EXPECT_EQ(store().fileText(), onDisk());
    }
    EXPECT_EQ(store().fileText(), onDisk()) << "the batch's write";
    {
        // The inner scope ends the limit and the log capture before the file is used again.
        testsupport::LogCapture log;
        testsupport::FileSizeLimit full(8);
        EXPECT_FALSE(store().setInteger("third", 3));
    }
    EXPECT_EQ(store().fileText(), onDisk()) << "a failed write leaves the old file, and its text";
    EXPECT_EQ(store().fileText().find("third"), std::string::npos);
    ASSERT_TRUE(store().open(storeFile()));
    EXPECT_EQ(store().fileText(), onDisk()) << "read";

    testsupport::LogCapture log;
    writeRaw(storeFile(), "garbage");
    EXPECT_FALSE(store().open(storeFile()));
    EXPECT_EQ(store().fileText(), "") << "an unreadable file is kept aside: none is bound";
    std::filesystem::remove(store().keptAsidePath());
    // After a reset the store is bound to no file, so it has no text to give.
    store().reset();
    EXPECT_EQ(store().fileText(), "");
}

} // namespace

namespace {

// Adds nothing to the fixture; the separate name groups the tests on damaged stores in a suite of
// their own.
class DamagedSettingsStore : public SettingsStoreTest {};

TEST_F(DamagedSettingsStore, ADirectoryOrAFifoInThePlaceOfTheStoreIsKeptAsideAndTheStoreWorks) {
    // Each function puts something other than a regular file at the path. Opening a fifo for
    // reading waits for a writer, and /dev/zero has no end, so the store has to look at the kind
    // of file before it reads, or this test would hang instead of fail.
    const std::function<void(const std::string&)> plant[] = {
        [](const std::string& path) { std::filesystem::create_directory(path); },
        [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); },  // would block an open
        [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); },  // reads without end
    };
    for (const auto& make : plant) {
        make(storeFile());
        testsupport::LogCapture log;
        EXPECT_FALSE(store().open(storeFile()));
        EXPECT_TRUE(log.contains("not a regular file")) << "one line says why";
        EXPECT_TRUE(log.contains("kept aside"));
        const std::string aside = store().keptAsidePath();
        ASSERT_FALSE(aside.empty());
        // symlink_status looks at the entry itself and does not follow a link, so the moved link
        // is what gets checked, not the device behind it.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(aside)));
        EXPECT_TRUE(store().setInteger("balance", 5)) << "the store saves again";
        ASSERT_TRUE(store().open(storeFile()));
        EXPECT_EQ(store().getInteger("balance"), 5);
        // Both paths are cleared because the next round plants its own entry at the same place.
        std::filesystem::remove(storeFile());
        std::filesystem::remove(aside);
    }
}

TEST_F(DamagedSettingsStore, AnUnreadableStoreThatCannotBeMovedIsLeftAndNothingIsSaved) {
    // A file of the kernel's: readable, not a store, and never movable.
    const std::string unmovable = "/proc/self/status";
    testsupport::LogCapture log;
    EXPECT_FALSE(store().open(unmovable));
    // Both messages below must stand in this one line.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.contains("could not be kept aside"));
    EXPECT_TRUE(log.contains("nothing will be saved"));
    EXPECT_TRUE(store().keptAsidePath().empty());
    // With the old file still in place the store refuses to write and reports it, but it goes on
    // serving the value for this run.
    EXPECT_FALSE(store().setInteger("balance", 5)) << "a write would replace what could not be kept";
    EXPECT_EQ(store().getInteger("balance"), 5) << "the value stays in memory";
    EXPECT_TRUE(std::filesystem::exists(unmovable));
}

TEST_F(DamagedSettingsStore, TwoStoresKeptAsideInTheSameSecondBothStay) {
    // With the clock standing still, all three files ask for the same name aside, which is what
    // brings out the numbered endings. None of them is removed between the rounds.
    engine::Clock::useManual(1766444627.0);
    std::vector<std::string> kept;
    for (const char* content : {"first damage", "second damage", "third damage"}) {
        testsupport::LogCapture log;
        writeRaw(storeFile(), content);
        EXPECT_FALSE(store().open(storeFile()));
        kept.push_back(store().keptAsidePath());
        EXPECT_EQ(engine::readTextFile(kept.back()).value_or(""), content);
    }
    // The clock is shared by the whole process. The checks above are EXPECTs, which do not leave
    // the test, so a failed one cannot skip this line.
    engine::Clock::useWall();
    // The first file gets the plain name, and the count for the following ones starts at 2.
    EXPECT_EQ(kept[1], kept[0] + "-2");
    EXPECT_EQ(kept[2], kept[0] + "-3");
    EXPECT_EQ(engine::readTextFile(kept[0]).value_or(""), "first damage") << "never written over";
}

TEST_F(DamagedSettingsStore, ARepeatedKeyKeepsACopyAsideAndLoadsTheLastValueOfEachKey) {
    // The closing 3 counts lines, not different keys: VASD appears twice and count once. The last
    // VASD line wins, and BAUG decodes to the bytes 4, 5, 6.
    const std::string content =
        "velune-settings 1\nd\tVASD\tAQID\ni\tcount\t1\nd\tVASD\tBAUG\nend\t3\n";
    writeRaw(storeFile(), content);
    testsupport::LogCapture log;
    // Unlike the refused files, this one loads and open returns true. A path in keptAsidePath
    // therefore does not by itself mean that opening failed.
    EXPECT_TRUE(store().open(storeFile()));
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.contains("repeats a key"));
    EXPECT_EQ(store().getData("VASD"), (SettingsStore::Bytes{4, 5, 6}));
    EXPECT_EQ(store().getInteger("count"), 1);
    ASSERT_FALSE(store().keptAsidePath().empty());
    EXPECT_EQ(engine::readTextFile(store().keptAsidePath()).value_or(""), content) << "both values are kept";
}

} // namespace
