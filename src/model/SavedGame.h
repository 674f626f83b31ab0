#pragma once
// A saved game apart from the store it came from: the two buffers, whether
// a game can be started from them, and what a player recognises it by.
// Backups, exports and imports all go through these checks, so a file that
// would not load is never taken for a good save.

#include "model/SaveDataBuffer.h"

#include <optional>
#include <string>

struct SavedGame {
    std::optional<SaveBytes> v1; // "VASD"
    std::optional<SaveBytes> v2; // "VASDV2"; a missing one is rebuilt at launch
};

// Empty when the game loads: a V1 that passes every check and a V2 that
// passes or is absent. Otherwise what is wrong, for a message to the player
// ("VASD: does not verify against its schema").
std::string problemOfSavedGame(const SavedGame& game);

// What a player recognises a save by; only for a game that loads.
struct SavedGameSummary {
    std::string balance; // the hairballs held, decimal text
    int unlockedCats = 0;
};
SavedGameSummary summarizeSavedGame(const SavedGame& game);
