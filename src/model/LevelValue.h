#pragma once
// The one level rule behind cat prices, cat productions and goods prices:
// each completed decade of levels adds the tenth step of the row, and the
// level within the decade adds its own step. Level 0 counts as a full decade
// (the same value as level 10); levels above the maximum are worth nothing.

#include "model/GameTables.h"
#include "model/InfInt.h"

// level >= 0; row 0..14.
InfInt calcLevelValue(const BaseTable& base, const StepTable& steps, int row, int level, int maxLevel);
