/*
 * Computes a level's amount from table rows: level 25 uses d = 5 and two decades, level 20 uses d
 * = 10 and one.
 */
#include "model/LevelValue.h"

InfInt calcLevelValue(const BaseTable& base, const StepTable& steps, int row, int level, int maxLevel) {
    if (level > maxLevel) {
        return InfInt::zero;
    }
    const int d = (level % 10 == 0) ? 10 : level % 10;
    const int decades = (level - d) / 10;
    InfInt value = base[row] + steps[row][d - 1];
    if (decades > 0) {
        value += steps[row][kTableStepNum - 1] * decades;
    }
    return value;
}
