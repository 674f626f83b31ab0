/*
 * Compares chosen rows of the price and production tables, and the bases they build on, with known
 * values. A wrong entry here would shift the prices and points that the rule tests expect. Values
 * are compared as decimal text because the largest do not fit an int.
 */
#include "ModelTest.h"

#include <array>
#include <string>

namespace {

using modeltest::text;

class GameTablesTest : public modeltest::ModelTest {};

TEST_F(GameTablesTest, StepTablesHaveTheirTellingRows) {
    struct Case {
        const char* name;
        const StepTable& table;
        int row;
        std::array<const char*, kTableStepNum> steps;
    };
    // The tenth step is also what each full ten levels add. For cat 0, level 10 gives 11 + 71 = 82
    // auto points and 3 + 56 = 59 tap points.
    const Case cases[] = {
        {"catAutoPointTable", catAutoPointTable, 0, {"14", "25", "35", "44", "52", "58", "63", "67", "70", "71"}},
        {"catTapPointTable", catTapPointTable, 0, {"11", "20", "28", "35", "41", "46", "50", "53", "55", "56"}},
        {"catPriceTable", catPriceTable, 0, {"58", "233", "523", "930", "1452", "2091", "2845", "3716", "4702", "5805"}},
        {"goodsPriceTable", goodsPriceTable, 0,
         {"101", "403", "906", "1610", "2515", "3621", "4928", "6436", "8145", "10055"}},
    };
    for (const Case& c : cases) {
        for (int k = 0; k < kTableStepNum; ++k) {
            // k counts from 0 while steps are named from 1, hence k + 1 in the message.
            EXPECT_EQ(text(c.table[c.row][k]), c.steps[k]) << c.name << "[" << c.row << "] step " << k + 1;
        }
    }
    // The largest price step: beyond 32 bits, so every step of the rule is exact.
    EXPECT_EQ(text(catPriceTable[14][9]), "2565138391205");
}

TEST_F(GameTablesTest, BaseTablesKeepValuesBeyond32Bits) {
    EXPECT_EQ(text(kGoodsPriceBase[14]), "20250000000000000");
    EXPECT_EQ(text(kCatAutoPointStep[14]), "15068208181");
    EXPECT_EQ(text(kCatTapPointBase[0]), "3");
}

} // namespace
