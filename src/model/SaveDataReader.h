#pragma once
// Copies a verified save buffer into the game record. Fields the buffer
// lacks read as 0 (scalars and amounts) or keep their values (records, and
// entries beyond a stored list's length); values the record does not save
// (derived prices and productions, new marks, inducements ...) are never
// touched.

#include "model/GameData.h"
#include "model/SaveDataBuffer.h"

#include <string>

// Both copy into getGameData().
// Values out of their ranges (only a damaged save holds them) are repaired:
// cat 0 is unlocked at level 1 or more, the room's cat is an unlocked cat,
// levels, counts and indices are within their tables, times are finite
// moments between 1970 and 2106, amounts between 0 and the game's cap. Returns what was repaired, empty when
// nothing needed it; the caller says so and keeps the original bytes.
std::string copySaveDataV1(const savedata::SaveData& saved);
// Re-places the goods when the saved window entry is -1.
void copySaveDataV2(const savedata_v2::SaveDataV2& saved);
