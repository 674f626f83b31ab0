#pragma once
// A fresh game record, built tables and a manual clock for every model test.

#include "engine/base/Clock.h"
#include "model/GameData.h"
#include "model/GameTables.h"
#include "model/InfInt.h"
#include "support/Amounts.h"

#include <gtest/gtest.h>

#include <string>

namespace modeltest {

inline constexpr double kStartTime = 1'700'000'000.0;

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        getGameData() = GameData();
        initCalcTable();
        engine::Clock::useManual(kStartTime);
    }
    void TearDown() override {
        getGameData() = GameData();
        engine::Clock::useWall();
    }

    static GameData& data() { return getGameData(); }
    static void setBalance(const std::string& text) { data().currentHoldProduction = amount(text); }

    static InfInt amount(const std::string& text) { return testsupport::amount(text); }
};

// Amounts are compared as the decimal text the game prints and saves.
inline std::string text(const InfInt& value) { return value.toString(); }

} // namespace modeltest
