#pragma once
// The game scene of a benchmark's game, built from the game data as it
// stands (after benchsupport::startNewGame and the benchmark's own
// preparation) and run the way the logo hands over to it.

#include "engine/core/RefPtr.h"
#include "engine/core/Scene.h"

namespace benchsupport {

// Null when the scene has no room (its layouts or the hairball atlas are
// missing from the data folder).
engine::RefPtr<engine::Scene> createGameScene();

// The scene running on the director, past its first frame.
void runScene(const engine::RefPtr<engine::Scene>& scene);

// Plays the running scene on, closing each dialog as Escape closes it, until
// the home screen shows none: the room as a player leaves it idle. A new
// game opens on its first tutorial page, a game well on its way on the
// notices and diary pages it has earned; a frame with a dialog up costs
// several times a plain one (its dimmed background is blended over the
// whole screen), so a benchmark of the room must not measure one by chance.
void settleAtHome();

// Presses the shown node of that name as a finger would (down, a frame, up)
// and plays half a second on, so that what it opens has come up. False when
// no such node is shown.
bool press(const char* name);

}  // namespace benchsupport
