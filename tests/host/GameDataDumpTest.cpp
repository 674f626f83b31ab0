#include "host/GameDataDump.h"

#include "SaveInspector.h"
#include "support/LogCapture.h"
#include "support/NonFiles.h"
#include "support/NewGame.h"
#include "support/TempDir.h"

#include "model/GameData.h"
#include "model/Persistence.h"

#include "engine/base/Clock.h"
#include "engine/base/FileIO.h"
#include "engine/base/SettingsStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

namespace {

// The dumped game is the process's own: the next test finds a new one.
class GameDataDumpTest : public ::testing::Test {
protected:
    void TearDown() override { testsupport::endNewGame(); }
};

TEST_F(GameDataDumpTest, ShowsTheGameInMemoryAsTheSaveToolShowsTheStore) {
    testsupport::TempDir dir;
    // Time stands still from here on, so nothing read from the clock can differ between the save
    // and the dump.
    engine::Clock::useManual(1'700'000'000.0);
    auto& store = engine::SettingsStore::instance();
    // The store is a singleton and may still hold an earlier test's values, so it is emptied
    // before it is tied to this test's file.
    store.reset();
    store.open(dir.file("settings.store"));
    initGameData();
    getGameData().foregroundTapCount = 12;
    // The inspector reads the file, so the tap count of 12 reaches its output only through this
    // save.
    saveGameData();

    ASSERT_TRUE(host::dumpGameData(dir.file("dump.json")));
    std::ostringstream inspected, errors;
    ASSERT_EQ(runSaveInspector({dir.file("settings.store")}, inspected, errors), kInspectorOk) << errors.str();
    EXPECT_EQ(engine::readTextFile(dir.file("dump.json")).value_or(""), inspected.str());

    // Changed in memory, not yet saved: the dump shows it, the store does not.
    // (The inspector reads the store's text and leaves the game's store open.)
    getGameData().currentHoldProduction = 13;
    ASSERT_TRUE(host::dumpGameData(dir.file("dump.json")));
    // The inspected text still dates from before the change, so a dump taken from the store
    // instead of memory would match it and fail here.
    EXPECT_NE(engine::readTextFile(dir.file("dump.json")).value_or(""), inspected.str());
    EXPECT_EQ(store.filePath(), dir.file("settings.store"));

    EXPECT_FALSE(host::dumpGameData(dir.file("no/such/folder/dump.json")));
}

TEST_F(GameDataDumpTest, ADumpNeverReplacesALinkAFifoOrAFolder) {
    testsupport::TempDir dir;
    const auto planted = testsupport::plantNonFiles(dir, ".json");
    ASSERT_FALSE(planted.empty());
    for (const std::string& name : planted) {
        testsupport::LogCapture log;
        EXPECT_FALSE(host::dumpGameData(dir.file(name))) << name;
        ASSERT_EQ(log.lines.size(), 1u) << name;
        EXPECT_TRUE(log.contains(dir.file(name) + ": it exists and is not a regular file")) << log.lines[0];
    }
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.json")));
    EXPECT_TRUE(std::filesystem::is_fifo(dir.file("fifo.json")));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("folder.json")));
    EXPECT_EQ(engine::readTextFile(dir.file("precious")), "keep me");
    std::ofstream(dir.file("plain.json")) << "old";
    EXPECT_TRUE(host::dumpGameData(dir.file("plain.json"))) << "a regular file is replaced";

    // Nor is a link planted where the temporary file goes written through:
    // the dump takes another temporary name.
    std::filesystem::create_symlink(dir.file("precious"), dir.file("next.json.tmp"));
    EXPECT_TRUE(host::dumpGameData(dir.file("next.json")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("next.json.tmp")));
    EXPECT_EQ(engine::readTextFile(dir.file("precious")), "keep me");
}

} // namespace
