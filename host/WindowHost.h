#pragma once
// The game window: where the player left it (WindowPlacement.h), resizable,
// the design area shown whole ("show all") with bars around it. The loop draws at most 60 frames a second (with
// vsync) while the game is in front, and sleeps until an event (or the next
// reminder) while it is minimised or in the background.

#include "host/FrameDrawer.h"
#include "host/HostOptions.h"
#include "host/HostSession.h"

namespace host {

// Opens the window, launches the game and runs until the window closes.
// Returns the exit status; without a display it says how to play headless.
// The window's place is kept in `writableDir` between runs.
int runWindowed(HostSession& session, FrameDrawer& drawer, const HostOptions& options,
                const std::string& writableDir);

} // namespace host
