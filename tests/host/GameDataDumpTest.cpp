#include "host/GameDataDump.h"

#include "SaveInspector.h"
#include "support/TempDir.h"

#include "model/GameData.h"
#include "model/Persistence.h"

#include "engine/base/Clock.h"
#include "engine/base/FileIO.h"
#include "engine/base/SettingsStore.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(GameDataDumpTest, ShowsTheGameInMemoryAsTheSaveToolShowsTheStore) {
    testsupport::TempDir dir;
    engine::Clock::useManual(1'700'000'000.0);
    auto& store = engine::SettingsStore::instance();
    store.reset();
    store.open(dir.file("settings.store"));
    initGameData();
    getGameData().foregroundTapCount = 12;
    saveGameData();

    ASSERT_TRUE(host::dumpGameData(dir.file("dump.json")));
    std::ostringstream inspected, errors;
    ASSERT_EQ(runSaveInspector({dir.file("settings.store")}, inspected, errors), kInspectorOk) << errors.str();
    EXPECT_EQ(engine::readTextFile(dir.file("dump.json")).value_or(""), inspected.str());

    getGameData().foregroundTapCount = 13; // not saved: the dump still shows it
    ASSERT_TRUE(host::dumpGameData(dir.file("dump.json")));
    EXPECT_NE(engine::readTextFile(dir.file("dump.json")).value_or(""), inspected.str());

    EXPECT_FALSE(host::dumpGameData(dir.file("no/such/folder/dump.json")));
    store.reset();
    engine::Clock::useWall();
}

} // namespace
