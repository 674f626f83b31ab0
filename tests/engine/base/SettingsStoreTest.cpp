#include "engine/base/SettingsStore.h"

#include "engine/base/FileIO.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using engine::SettingsStore;

class SettingsStoreTest : public ::testing::Test {
protected:
    void TearDown() override { SettingsStore::instance().reset(); }

    SettingsStore& store() { return SettingsStore::instance(); }
    std::string storeFile() const { return dir.file("settings.dat"); }

    void writeRaw(const std::string& path, const std::string& content) {
        std::ofstream(path, std::ios::binary) << content;
    }

    testsupport::TempDir dir;
};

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
    EXPECT_TRUE(store().getData("empty", {9}).empty());
}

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

    ASSERT_TRUE(store().open(storeFile()));
    EXPECT_EQ(store().getInteger("balance"), 42);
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
        EXPECT_FALSE(store().hasKey("balance"));
        const std::string aside = store().keptAsidePath();
        ASSERT_FALSE(aside.empty());
        EXPECT_EQ(engine::readTextFile(aside).value_or(""), content) << "the bytes are kept as they were";
        EXPECT_FALSE(std::filesystem::exists(storeFile()));
        EXPECT_TRUE(log.contains("kept aside"));
        std::filesystem::remove(aside);
    }
}

} // namespace
