#pragma once
// The real game launched headless inside this process, as `velune
// --headless` runs it: the desktop services of a run without a browser, the
// frame drawer (shares capture its frames), the session on the manual clock
// and the target that scripts drive. Programs that play the game in-process
// (the automatic player, end-to-end tests) start it through this; the host
// setup (applyHostSetup) runs first.

#include "host/DesktopServices.h"
#include "host/FrameDrawer.h"
#include "host/HeadlessHost.h"
#include "host/HostSession.h"

#include <memory>
#include <string>

namespace host {

// Shares capture the frame on whichever renderer draws this run.
void installShareCapture(FrameDrawer& drawer);

class HeadlessGame {
public:
    // `writableDir` ends in '/'; relative file names of script commands are
    // taken from `launchDir`.
    HeadlessGame(const std::string& writableDir, const std::string& launchDir, int frameWidth = HeadlessHost::kFrameWidth,
                 int frameHeight = HeadlessHost::kFrameHeight);
    // Shares capture nothing more: the capture held this game's drawer.
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Starts the manual clock at the wall clock's now and launches the game;
    // false when the game could not start (logged).
    bool launch();

    // What scripts drive; made by a successful launch.
    HeadlessHost& target() { return *target_; }
    HostSession& session() { return session_; }
    DesktopServices& services() { return services_; }

private:
    DesktopServices services_;
    FrameDrawer drawer_;
    HostSession session_;
    std::string launchDir_;
    std::unique_ptr<HeadlessHost> target_;
    int frameWidth_;
    int frameHeight_;
};

} // namespace host
