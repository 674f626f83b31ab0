#pragma once
// The game record to and from the settings store. Two buffers, written
// together and read independently: "VASD" holds nearly everything, "VASDV2"
// the goods placement and the tap-triggered dream. A load that fails leaves
// the record untouched.

bool loadGameDataV1();
// Each buffer on its own: false (after one log line) when the store file
// could not be written; inside a batch of the store, the batch's commit
// says so instead.
bool saveGameDataV1();
// A new game: cat 0 joins at level 1, the clocks start now, and the review
// prompt may be asked again.
void resetGameDataV1();

bool loadGameDataV2();
bool saveGameDataV2();
// Nothing placed but the goods of open stories (and the room and window).
void resetGameDataV2();

// V1 then V2, in one write of the store, so a kill never leaves a new first
// buffer beside an old second one. False (after one log line) when the store
// file could not be written; the buffers are kept in memory.
bool saveGameData();
void resetGameData();

// Once at launch, when the settings store is ready and before the first
// scene: builds the step tables, then loadGameDataAtLaunch.
void initGameData();

// The launch sequence: loads both buffers, starts a new game or rebuilds the
// placement for what cannot be read (storing the result), then recomputes
// every derived value. A V1 buffer that cannot be read is first copied to a
// file in the writable directory, so that the player's game can be recovered.
void loadGameDataAtLaunch();
