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

}  // namespace benchsupport
