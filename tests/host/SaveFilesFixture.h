#pragma once
// Store files holding a real saved game, in a writable directory of the
// test's own, for the backup and save-command tests.

#include "host/StoredGame.h"

#include "common/Common.h"
#include "model/GameData.h"
#include "model/SaveDataWriter.h"

#include "engine/base/FileIO.h"
#include "engine/base/SettingsStore.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace hosttest {

class SaveFilesTest : public ::testing::Test {
protected:
    std::string dir() const { return writable_.path().string() + "/"; }
    std::string storePath() const { return dir() + host::kStoreFileName; }

    // A store whose game holds `balance` hairballs, with one other setting.
    static void writeStore(const std::string& path, int balance) {
        auto& store = engine::SettingsStore::instance();
        store.open(path);
        saveGame(store, balance);
        store.reset();
    }
    // Saves a game holding `balance` hairballs into the open store, in one write.
    static void saveGame(engine::SettingsStore& store, int balance) {
        GameData data;
        data.catData[0].isUnlock = true;
        data.catData[0].level = 1;
        data.currentHoldProduction = balance;
        engine::SettingsStore::Batch together(store);
        store.setData(Common::getKeySaveData(), buildSaveDataV1(data));
        store.setData(Common::getKeySaveDataV2(), buildSaveDataV2(data));
        store.setInteger("interstitialLoadCount", 3);
    }

    static std::string contentOf(const std::string& path) { return engine::readTextFile(path).value_or(""); }

private:
    testsupport::TempDir writable_;
};

} // namespace hosttest
