#pragma once
// Amounts of hairballs as a save stores them (decimal text), read within
// the bounds the game itself keeps: 0 to GameData::kProductionCountMax. The
// game never writes an amount outside them, so only a damaged or forged
// save holds one; reading it whole (a text of a million digits) would cost
// memory in proportion and a label as wide, so it is never parsed past the
// bound.

#include "model/InfInt.h"
#include "model/savedata_generated.h"

#include <string>

// The amount the text holds, brought within the bounds; `inRange` is false
// when it had to be (above the cap: the cap; below zero or not a decimal
// number: zero). An absent text is zero, in range.
InfInt readStoredAmount(const flatbuffers::String* text, bool& inRange);

// The name of the first amount of the buffer outside the bounds
// ("currentHoldProduction", "hairball 3 production", "record tapCount"),
// empty when every one is within them.
std::string firstStoredAmountOutOfRange(const savedata::SaveData& saved);
