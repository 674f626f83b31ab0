/*
 * Supplies the numbers behind levels, prices and productions. The base tables are parsed from text
 * during static initialisation; initCalcTable then expands the source rows into ten steps each,
 * using one rule for productions and another for prices. It must run before anything computes a
 * level value from the step tables, and so before setCatLevel. Running it again gives the same
 * contents, since it reads only constant tables.
 */
#include "model/GameTables.h"

#include <cstddef>

namespace {

// The base tables are written as decimal text: several do not fit 32 bits.
BaseTable tableFromText(const std::array<const char*, kTableRowNum>& texts) {
    // Each list must give all 15 texts: a shorter one still compiles, but its missing rows would
    // reach fromString as null pointers.
    BaseTable table;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        table[i].fromString(texts[i]);
    }
    return table;
}

// The rule is passed in, so productions and prices share this loop; each result depends only on
// its own source row and k.
void fillStepTable(StepTable& table, const BaseTable& source, InfInt (*rule)(const InfInt&, int)) {
    for (int row = 0; row < kTableRowNum; ++row) {
        for (int k = 1; k <= kTableStepNum; ++k) {
            table[row][k - 1] = rule(source[row], k);
        }
    }
}

} // namespace

// Row order is the cat array index, not the cat number, and must agree across the cat tables, as
// one index reads both the base and the step row.
const BaseTable kCatAutoPointBase = tableFromText({"11", "22", "48", "106", "254", "656", "1640", "5083", "17283",
                                                   "69134", "2101336", "18904189", "113409458", "425255372",
                                                   "2016003916"});
// The Step constants are only the source for fillStepTable; level values are computed from the
// expanded tables.
const BaseTable kCatAutoPointStep = tableFromText({"13", "39", "137", "548", "2857", "14285", "67568", "405405",
                                                   "2635133", "18445928", "96114819", "342229643", "1476688943",
                                                   "3853377945", "15068208181"});
const BaseTable kCatTapPointBase = tableFromText({"3", "25", "56", "127", "285", "683", "1777", "4975", "14926",
                                                  "47764", "152845", "489104", "1565133", "5008427", "16026966"});
const BaseTable kCatTapPointStep = tableFromText({"10", "25", "57", "125", "415", "1290", "1935", "4825", "12065",
                                                  "30155", "90248", "270528", "540842", "826089", "1261463"});
const BaseTable kCatPriceBase = tableFromText({"50", "2749", "14900", "55000", "1200000", "26250000", "297000000",
                                               "1950000000", "15000000000", "220000000000", "2040000000000",
                                               "19720000000000", "163200000000000", "707200000000000",
                                               "3767400000000000"});
const BaseTable kCatPriceStep = tableFromText({"116", "605", "1851", "10810", "101615", "403221", "3506428",
                                               "25012836", "150025643", "1250051251", "4275230634", "11400615036",
                                               "21376153215", "34771875933", "51302767824"});
const BaseTable kGoodsPriceBase = tableFromText({"950", "7800", "33000", "220000", "4725000", "110000000",
                                                 "787500000", "5250000000", "60000000000", "900000000000",
                                                 "11250000000000", "81000000000000", "438750000000000",
                                                 "1980000000000000", "20250000000000000"});
const BaseTable kGoodsPriceStep = tableFromText({"201", "815", "2705", "60216", "502425", "4504836", "35009649",
                                                 "250019264", "1500038481", "9500076900", "57000461406",
                                                 "114000922824", "171001384254", "228001845696",
                                                 "285002307150"});

// These stay at their default values until initCalcTable fills them.
StepTable catAutoPointTable;
StepTable catTapPointTable;
StepTable catPriceTable;
StepTable goodsPriceTable;

// ((11b + 10)n - 10b - floor((bn + 10)n / 2)) / 10 with n = k + 1, truncating
// at each division: the production gained by the k-th level of a decade.
InfInt calcStepRuleA(const InfInt& b, int k) {
    // Traced for b = 13 and k = 2: n is 3, half is (39 + 10) * 3 / 2 = 73 after truncation, and
    // the result is (153 * 3 - 130 - 73) / 10 = 256 / 10 = 25.
    const int n = k + 1;
    const InfInt half = (b * n + InfInt(10)) * n / InfInt::two;
    return ((b * 11 + InfInt(10)) * n - b * 10 - half) / InfInt(10);
}

// floor((bk + 1)k / 2): the price added by the k-th level of a decade.
InfInt calcStepRuleB(const InfInt& b, int k) {
    // Multiplying by k comes before halving, as the truncation would otherwise differ. For b = 116
    // and k = 2 this gives 233 * 2 / 2 = 233, whereas halving first would give 116 * 2 = 232.
    return (b * k + InfInt::one) * k / InfInt::two;
}

// Productions go through rule A and prices through rule B; a source table paired with the wrong
// rule would still compile.
void initCalcTable() {
    fillStepTable(catAutoPointTable, kCatAutoPointStep, calcStepRuleA);
    fillStepTable(catTapPointTable, kCatTapPointStep, calcStepRuleA);
    fillStepTable(catPriceTable, kCatPriceStep, calcStepRuleB);
    fillStepTable(goodsPriceTable, kGoodsPriceStep, calcStepRuleB);
}
