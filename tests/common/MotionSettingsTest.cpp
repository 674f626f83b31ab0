// Reduced motion as the settings store keeps it: the notebook's choice,
// once made, wins over the run's default both ways and survives the store
// being read again; a store from before the switch existed reads as the
// run's default.

#include "common/Common.h"
#include "common/MotionSettings.h"

#include "engine/base/SettingsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

namespace {

class MotionSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { store().reset(); }
    void TearDown() override {
        store().reset();
        setReducedMotionDefault(false);
    }
    static engine::SettingsStore& store() { return engine::SettingsStore::instance(); }

    testsupport::TempDir dir;
};

TEST_F(MotionSettingsTest, TheNotebooksChoiceWinsOverTheRunsDefault) {
    const struct {
        std::optional<bool> chosen;  // nothing: the player has not used the switch
        bool runDefault;
        bool reduced;
    } cases[] = {
        {std::nullopt, false, false}, {std::nullopt, true, true}, {false, true, false},
        {true, false, true},          {true, true, true},         {false, false, false},
    };
    for (const auto& c : cases) {
        store().reset();
        setReducedMotionDefault(c.runDefault);
        if (c.chosen) setReducedMotion(*c.chosen);
        EXPECT_EQ(isReducedMotion(), c.reduced) << "chosen " << c.chosen.value_or(-1) << ", default " << c.runDefault;
    }
}

TEST_F(MotionSettingsTest, TheChoiceIsStoredAndReadBack) {
    const std::string file = dir.file("settings.store");
    ASSERT_TRUE(store().open(file));
    setReducedMotion(true);
    store().reset();
    ASSERT_TRUE(store().open(file));
    EXPECT_TRUE(isReducedMotion());
    setReducedMotion(false);
    store().reset();
    ASSERT_TRUE(store().open(file));
    setReducedMotionDefault(true);
    EXPECT_FALSE(isReducedMotion()) << "off, once chosen, stays off";
}

// The store of a game from before the switch: volumes and counters, no key.
TEST_F(MotionSettingsTest, AStoreWithoutTheKeyReadsAsTheRunsDefault) {
    const std::string file = dir.file("settings.store");
    std::ofstream(file) << "velune-settings 1\ni\tbgmVolumePercent\t40\ni\tappStartCount\t3\nend\t2\n";
    ASSERT_TRUE(store().open(file));
    ASSERT_EQ(store().getInteger(Common::getKeyBGMVolumePercent()), 40) << "the file was read";
    EXPECT_FALSE(isReducedMotion());
    setReducedMotionDefault(true);
    EXPECT_TRUE(isReducedMotion());
    EXPECT_FALSE(store().hasKey(Common::getKeyReducedMotion())) << "reading writes nothing";
}

} // namespace
