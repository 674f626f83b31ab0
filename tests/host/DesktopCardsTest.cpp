/*
 * Checks that tips change every 20 seconds and start over after the fourth: 45 s gives tip 2, 80 s
 * gives tip 0, and a negative time stays at tip 0.
 */
#include "host/DesktopCards.h"

#include <gtest/gtest.h>

namespace {

TEST(DesktopCardsTest, TipsTakeTurnsStartingWithSweeping) {
    struct Case {
        double seconds;
        int tip;
    };
    for (const Case& c : {Case{0, 0}, Case{19.9, 0}, Case{20, 1}, Case{45, 2}, Case{79.9, 3}, Case{80, 0},
                          Case{-5, 0}}) {
        EXPECT_EQ(host::DesktopCards::tipAt(c.seconds), c.tip) << c.seconds << " s";
    }
    // Tips count from 0, their keys from 01.
    EXPECT_EQ(host::DesktopCards::tipKey(0), "desktopTip01") << "how to sweep comes first";
    EXPECT_EQ(host::DesktopCards::tipKey(3), "desktopTip04");
}

} // namespace
