#pragma once
// One run of the game inside the desktop host, whatever drives it (the
// window or a headless script): launches the application, runs frames, and
// turns the host's lifecycle into the application's background and
// foreground calls, each only once per change.

#include "host/DesktopServices.h"
#include "host/MainThreadQueue.h"

#include "engine/base/Geometry.h"
#include "engine/core/Application.h"

namespace host {

class HostSession {
public:
    HostSession(engine::Application& application, DesktopServices& services);
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    bool launch();
    // Host services and handed-over work always; the engine's frame only
    // while the application animates.
    void frame(float dt);
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return inBackground_; }
    bool isAnimating() const { return application_.isAnimating(); }

    // Finger `id` in design coordinates (the mouse is finger 0).
    void touchBegan(int id, engine::Vec2 location);
    void touchMoved(int id, engine::Vec2 location);
    void touchEnded(int id, engine::Vec2 location);
    void cancelTouches();

    MainThreadQueue& mainThreadQueue() { return queue_; }
    DesktopServices& services() { return services_; }

private:
    engine::Application& application_;
    DesktopServices& services_;
    MainThreadQueue queue_;
    bool inBackground_ = false;
};

} // namespace host
