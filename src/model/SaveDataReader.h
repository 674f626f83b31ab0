#pragma once
// Copies a verified save buffer into the game record. Fields the buffer
// lacks read as 0 (scalars and amounts) or keep their values (records, and
// entries beyond a stored list's length); values the record does not save
// (derived prices and productions, new marks, inducements ...) are never
// touched.

#include "model/GameData.h"
#include "model/SaveDataBuffer.h"

// Both copy into getGameData().
void copySaveDataV1(const savedata::SaveData& saved);
// Re-places the goods when the saved window entry is -1.
void copySaveDataV2(const savedata_v2::SaveDataV2& saved);
