#pragma once
// Persistence tests: a fresh record on the manual clock (ModelTest), an
// in-memory settings store, a writable directory of the test's own, and a
// host that records analytics.

#include "ModelTest.h"

#include "common/Common.h"
#include "model/Persistence.h"
#include "model/SaveDataBuffer.h"
#include "model/SaveDataWriter.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Random.h"
#include "engine/base/SettingsStore.h"

#include "support/FakeHostActivity.h"
#include "support/TempDir.h"

#include <filesystem>
#include <string>
#include <vector>

namespace savetest {

class SaveTest : public modeltest::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        store().reset();
        engine::FileUtils::instance().setWritablePath(writable_.path().string());
        engine::seedRandom(20261222);
    }
    void TearDown() override {
        store().reset();
        engine::FileUtils::instance().setWritablePath("");
        ModelTest::TearDown();
    }

    static engine::SettingsStore& store() { return engine::SettingsStore::instance(); }
    static SaveBytes storedV1() { return store().getData(Common::getKeySaveData()); }
    static SaveBytes storedV2() { return store().getData(Common::getKeySaveDataV2()); }
    static void storeV1(const SaveBytes& bytes) { store().setData(Common::getKeySaveData(), bytes); }
    static void storeV2(const SaveBytes& bytes) { store().setData(Common::getKeySaveDataV2(), bytes); }
    static int resetSaveCount() { return store().getInteger(Common::getKeyResetSaveCount(), 0); }

    // Files the launch sequence kept aside in the writable directory.
    static std::vector<std::filesystem::path> keptFiles() {
        const std::filesystem::path dir = engine::FileUtils::instance().writablePath();
        return {std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()};
    }

    testsupport::FakeHostActivity host_;
    testsupport::TempDir writable_;
};

// Every saved field of the record set to a value of its own, with large
// amounts in every slot; the unsaved fields are left as they are.
void fillEverySavedField(GameData& data);

// Expects every field that the two buffers hold to be equal.
void expectSavedFieldsEqual(const GameData& actual, const GameData& expected);

} // namespace savetest
