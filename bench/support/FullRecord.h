#pragma once
// The largest game a save holds: every cat and goods at the top level, every
// story open, all 256 hairball slots holding 30-digit amounts. Saving
// benchmarks measure it, so a save is never timed on a game smaller than a
// player's can grow.

namespace benchsupport {

// Replaces the game data (and its derived values) with that game.
void fillFullRecord();

}  // namespace benchsupport
