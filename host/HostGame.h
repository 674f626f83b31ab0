#pragma once
// Everything one run of the game needs around it on every host (the
// desktop's window or headless script, the browser's tab): the answers to
// host methods, the application, the frame drawer (which also takes the
// shares' screenshots), the session, and a backup of the save kept before
// each save the game makes.

#include "host/DesktopServices.h"
#include "host/FrameDrawer.h"
#include "host/HostSession.h"
#include "host/SaveBackups.h"

#include <string>

namespace host {

class HostGame {
public:
    // `settings.writableDir` ends in '/' and exists.
    explicit HostGame(DesktopServices::Settings settings);
    ~HostGame();
    HostGame(const HostGame&) = delete;
    HostGame& operator=(const HostGame&) = delete;

    DesktopServices& services() { return services_; }
    FrameDrawer& drawer() { return drawer_; }
    HostSession& session() { return session_; }

private:
    std::string writableDir_;
    DesktopServices services_;
    FrameDrawer drawer_;
    HostSession session_;
    SaveBackups backups_;
};

} // namespace host
