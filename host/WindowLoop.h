#pragma once
// The game's loop around one window, on the desktop and in the browser: it
// turns the window's events into the game's (WindowEventRouter), runs a game
// frame when the pacer says one is due and shows it when its picture
// changed. The desktop runs it until the window closes, sleeping while the
// game is idle; the browser runs one step of it per animation frame.

#include "host/FramePacer.h"
#include "host/FrameDrawer.h"
#include "host/HostSession.h"
#include "host/WindowEventRouter.h"

#include "engine/render/Renderer.h"

#include <SDL_video.h>

#include <functional>

namespace host {

class WindowLoop {
public:
    // `toggleFullScreen` answers F11; empty where the page does it (the browser).
    WindowLoop(HostSession& session, FrameDrawer& drawer, SDL_Window* window, engine::Renderer& renderer,
               std::function<void()> toggleFullScreen);

    // Gives the game and the router the window's size; call once before launching.
    void updateSizes();

    // Until the window closes (the desktop). `afterFirstFrame` runs once the
    // first frame is on the screen: what the player need not wait for before
    // seeing the game (the sound device).
    void run(const std::function<void()>& afterFirstFrame);
    // Handles the waiting events, then runs and shows a game frame if one is
    // due (the browser, once per animation frame). False once the loop should end.
    bool step();

    WindowEventRouter& router() { return router_; }
    // Pictures shown so far (a frame is shown only when its picture changed).
    long framesShown() const { return framesShown_; }

private:
    bool isIdle() const;
    void handle(const SDL_Event& event);
    void pollEvents();
    void waitForNextFrame(double lastFrameStart);
    void sleepUntilSomethingHappens();
    void runFrame(double& lastFrameStart);

    HostSession& session_;
    FrameDrawer& drawer_;
    SDL_Window* window_;
    engine::Renderer& renderer_;
    std::function<void()> toggleFullScreen_;
    WindowEventRouter router_;
    FramePacer pacer_;
    double lastFrameStart_ = -1.0; // step's clock; below 0 before the first step
    long framesShown_ = 0;
};

} // namespace host
