// Export, import and restore as the command line runs them: a game moves
// between writable directories unchanged, and every refusal leaves the
// player's store exactly as it was.

#include "SaveFilesFixture.h"

#include "host/SaveBackups.h"
#include "host/SaveCommands.h"
#include "host/WritableDirLock.h"

#include "model/SaveExport.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

constexpr std::int64_t kNow = 1798070400; // 2026-12-24 00:00:00 UTC

class SaveCommandsTest : public hosttest::SaveFilesTest {
protected:
    std::ostringstream out, err;
    // The second field is the directory that relative file names are resolved against, so an
    // export given by a bare name lands in dir() whichever writable directory is used. The streams
    // gather the output of successive commands, which is why tests clear them before matching a
    // later message.
    host::SaveCommandContext in(const std::string& writableDir) { return {writableDir, dir(), kNow, out, err}; }

    // Drops the reason for a failure, and callers dereference the result, so call it only where a
    // game that loads must be present.
    std::optional<SavedGame> gameIn(const std::string& writableDir) {
        std::string error;
        return host::readStoredGame(writableDir + host::kStoreFileName, error);
    }
};

} // namespace

TEST_F(SaveCommandsTest, AnExportedGameImportsUnchangedElsewhere) {
    const std::string home = dir() + "home/", away = dir() + "away/";
    std::filesystem::create_directories(home);
    std::filesystem::create_directories(away);
    writeStore(home + host::kStoreFileName, 1234567);
    writeStore(away + host::kStoreFileName, 5);

    ASSERT_EQ(host::exportSave(in(home), "game.export"), 0) << err.str();
    // The export was given a bare name and landed in dir(); the import gets the full path, so both
    // ways of naming a file are used.
    ASSERT_EQ(host::importSave(in(away), dir() + "game.export"), 0) << err.str();
    // The fixture writes the game in two forms, and both have to arrive as they left.
    EXPECT_EQ(gameIn(away)->v1, gameIn(home)->v1);
    EXPECT_EQ(gameIn(away)->v2, gameIn(home)->v2);
    // The other settings of the machine stay; the game replaced is a backup.
    const auto store = engine::SettingsStore::fromText(contentOf(away + host::kStoreFileName));
    EXPECT_EQ(store->getInteger("interstitialLoadCount"), 3);
    const auto backups = host::SaveBackups(away).list(kNow);
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].summary->balance, "5");
    EXPECT_NE(out.str().find("kept as the backup " + backups[0].name), std::string::npos) << out.str();
}

TEST_F(SaveCommandsTest, ARefusedImportChangesNothing) {
    writeStore(storePath(), 77);
    ASSERT_EQ(host::exportSave(in(dir()), "good.export"), 0) << err.str();
    const std::string good = contentOf(dir() + "good.export");
    const std::string before = contentOf(storePath());
    // The cases are a lost tail, one changed bit 25 characters past the start of the save data, a
    // newer format number and a foreign file. The flipped text keeps its length and layout, so it
    // takes the checksum to tell. ELF is a literal of its own because its E would otherwise be
    // read as another digit of the hex escape.
    const struct {
        const char* file;
        std::string text;
        const char* message;
    } cases[] = {
        {"truncated.export", good.substr(0, good.size() - 20), "damaged"},
        {"flipped.export", [&] { auto t = good; t[good.find("VASD\t") + 30] ^= 1; return t; }(), "checksum"},
        {"future.export", "velune-save-export 9\nend\t0\n", "newer version of the game"},
        {"random.export", "\x7f" "ELF\x02\x01\x01", "not a Velune save export"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(engine::writeFileAtomically(dir() + c.file, c.text));
        // Cleared so that a message from the case before cannot satisfy this one.
        err.str("");
        EXPECT_EQ(host::importSave(in(dir()), c.file), 1) << c.file;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << c.file << ": " << err.str();
        EXPECT_NE(err.str().find("nothing was changed"), std::string::npos) << err.str();
        EXPECT_EQ(contentOf(storePath()), before) << c.file;
    }
    // Here there is no text to judge: the file is missing or is a directory.
    const struct {
        const char* file;
        const char* message;
    } unreadable[] = {
        {"missing.export", "cannot read "},
        {".", "is not a save export"},
    };
    for (const auto& c : unreadable) {
        err.str("");
        EXPECT_EQ(host::importSave(in(dir()), c.file), 1) << c.file;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << c.file << ": " << err.str();
    }
    // A refused import stops before it takes a backup, so none has piled up over the six tries.
    EXPECT_TRUE(host::SaveBackups(dir()).list(kNow).empty());
}

TEST_F(SaveCommandsTest, ARunningGameBlocksTheCommandsAndACrashedOneDoesNot) {
    writeStore(storePath(), 9);
    ASSERT_EQ(host::exportSave(in(dir()), "save.export"), 0) << err.str();
    {
        std::string error;
        // Held until the end of this block, as a running game would hold it. The commands are
        // refused although the lock belongs to their own process.
        const auto running = host::WritableDirLock::acquire(dir(), error);
        ASSERT_TRUE(running) << error;
        EXPECT_EQ(host::importSave(in(dir()), "save.export"), 1);
        EXPECT_NE(err.str().find("the game is running on " + dir()), std::string::npos) << err.str();
        EXPECT_EQ(host::exportSave(in(dir()), "other.export"), 1);
        // The refusal has to come before the output file is created.
        EXPECT_FALSE(std::filesystem::exists(dir() + "other.export"));
        EXPECT_EQ(host::listBackups(in(dir())), 1) << "nor are the backups read while the game writes them";
    }
    // The lock file a crashed game leaves behind holds no lock.
    ASSERT_TRUE(std::filesystem::exists(dir() + "velune.lock"));
    EXPECT_EQ(host::importSave(in(dir()), "save.export"), 0) << err.str();
}

TEST_F(SaveCommandsTest, RestoresABackupByItsNameOnly) {
    writeStore(storePath(), 10);
    host::SaveBackups backups(dir());
    // Dated a minute before kNow, so that the backup made by the restore itself sorts ahead of it.
    const std::string name = backups.keep(storePath(), kNow - 60).value_or("");
    writeStore(storePath(), 20);

    EXPECT_EQ(host::restoreBackup(in(dir()), "../settings.store"), 1);
    EXPECT_NE(err.str().find("is not the name of a backup"), std::string::npos);
    ASSERT_EQ(host::restoreBackup(in(dir()), name), 0) << err.str();
    EXPECT_EQ(summarizeSavedGame(*gameIn(dir())).balance, "10");
    EXPECT_EQ(backups.list(kNow).front().summary->balance, "20"); // the game it replaced
}

TEST_F(SaveCommandsTest, ExportNeedsAGameAndWritesOnlyToAFile) {
    EXPECT_EQ(host::exportSave(in(dir()), "none.export"), 1);
    EXPECT_NE(err.str().find("nothing to export"), std::string::npos);
    writeStore(storePath(), 3);
    std::filesystem::create_directory(dir() + "folder");
    EXPECT_EQ(host::exportSave(in(dir()), "folder"), 1);
    EXPECT_TRUE(std::filesystem::is_directory(dir() + "folder"));
    std::string error;
    // contentOf() gives an empty text for a file that does not exist, and that is no export, so
    // this holds when the refused command wrote nothing.
    EXPECT_TRUE(readSaveExport(contentOf(dir() + "none.export"), error) == std::nullopt);
}

TEST_F(SaveCommandsTest, ListsTheBackupsWithWhatTheyHold) {
    host::listBackups(in(dir()));
    EXPECT_NE(out.str().find("no backups"), std::string::npos);
    writeStore(storePath(), 1500);
    host::SaveBackups(dir()).keep(storePath(), kNow);
    out.str("");
    host::listBackups(in(dir()));
    // The whole output is compared, so the spacing, the UTC time and the singular cat are all
    // fixed by it.
    EXPECT_EQ(out.str(), "store-20261224-000000.store  2026-12-24 00:00:00 UTC  1500 hairballs, 1 cat\n");
}

// The game an import or a restore replaces must be kept first: when its
// backup cannot be written, nothing is installed and the command fails.
TEST_F(SaveCommandsTest, AnInstallWhoseBackupCannotBeWrittenChangesNothing) {
    writeStore(storePath(), 31);
    ASSERT_EQ(host::exportSave(in(dir()), "other.export"), 0) << err.str();
    // The store now differs from the export, so an install that went ahead would change its bytes.
    writeStore(storePath(), 32);
    const std::string before = contentOf(storePath());
    std::ofstream(dir() + "backups") << "a file where the folder goes";
    err.str("");
    out.str("");
    EXPECT_EQ(host::importSave(in(dir()), "other.export"), 1);
    EXPECT_NE(err.str().find("cannot be kept as a backup; nothing was changed"), std::string::npos) << err.str();
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(contentOf(storePath()), before);
}

// A game this version cannot load (here: a damaged one; as well one of a
// newer version) is no backup, but an import never replaces it kept nowhere.
TEST_F(SaveCommandsTest, AnImportKeepsAsideTheStoreOfAGameThatDoesNotLoad) {
    writeStore(storePath(), 41);
    ASSERT_EQ(host::exportSave(in(dir()), "good.export"), 0) << err.str();
    // The text is a well-formed store with a readable setting; only the game in it does not load.
    const std::string unloadable =
        "velune-settings 1\nd\tVASD\tAAAAAAAAAAAAAA==\ni\tinterstitialLoadCount\t3\nend\t2\n";
    ASSERT_TRUE(engine::writeFileAtomically(storePath(), unloadable));
    out.str("");
    ASSERT_EQ(host::importSave(in(dir()), "good.export"), 0) << err.str();
    const std::string shown = out.str();
    const auto at = shown.find("does not load here and is kept as ");
    ASSERT_NE(at, std::string::npos) << shown;
    // 34 is the length of the phrase searched for, so the path runs from there to the end of the
    // line. A change to the wording has to change both.
    const std::string aside = shown.substr(at + 34, shown.find('\n', at) - at - 34);
    EXPECT_EQ(contentOf(aside), unloadable) << "byte for byte";
    // The game in place is the exported one, 41, taken before the store was overwritten.
    EXPECT_EQ(summarizeSavedGame(*gameIn(dir())).balance, "41");
}
