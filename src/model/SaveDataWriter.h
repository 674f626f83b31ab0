#pragma once
// The game record as the two save buffers. The order in which the buffers
// are built fixes their bytes; a reader depends only on the schemas.

#include "model/GameData.h"
#include "model/SaveDataBuffer.h"

// Every cat, goods and story slot, all 256 hairball slots, the records,
// switches, timers and the balance.
SaveBytes buildSaveDataV1(const GameData& data);
// Goods placement and the tap-triggered dream.
SaveBytes buildSaveDataV2(const GameData& data);
