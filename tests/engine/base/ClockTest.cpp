/*
 * Checks the manual clock, which moves only by set and advance, against the wall clock, which
 * ignores both.
 */
#include "engine/base/Clock.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using engine::Clock;

class ClockTest : public ::testing::Test {
protected:
    // The clock mode is global, so a manual time must not reach later tests.
    void TearDown() override { Clock::useWall(); }
};

TEST_F(ClockTest, ManualClockMovesOnlyWhenTold) {
    Clock::useManual(1000.75);
    EXPECT_TRUE(Clock::isManual());
    EXPECT_EQ(Clock::now(), 1000.75);
    EXPECT_EQ(Clock::now(), 1000.75);
    Clock::advance(3.0 * 3600.0);
    EXPECT_EQ(Clock::now(), 1000.75 + 10800.0);
    // 1000.75 + 10800 is 11800.75, cut to 11800.
    EXPECT_EQ(Clock::nowSeconds(), 11800);
    Clock::set(-0.5);
    EXPECT_EQ(Clock::nowSeconds(), -1) << "whole seconds round down, also before the epoch";
}

TEST_F(ClockTest, WallClockIgnoresManualMovesWithAWarning) {
    testsupport::LogCapture log;
    Clock::useWall();
    const double before = Clock::now();
    Clock::advance(1e6);
    Clock::set(0.0);
    // Had advance worked, the difference would be about a million seconds.
    EXPECT_LT(Clock::now() - before, 1000.0);
    EXPECT_GT(before, 1.6e9) << "seconds since the Unix epoch";
    EXPECT_EQ(log.lines.size(), 2u);
}

} // namespace
