#pragma once
// One run of the game inside the desktop host, whatever drives it (the
// window or a headless script): launches the application, runs frames, and
// turns the host's lifecycle into the application's background and
// foreground calls, each only once per change. While in front it has the
// game save itself after every minute of play (of the wall clock in a
// headless run).

#include "host/AutosaveTimer.h"
#include "host/DesktopServices.h"
#include "host/HostKeys.h"
#include "host/MainThreadQueue.h"

#include "engine/base/Geometry.h"
#include "engine/core/Application.h"
#include "engine/core/PlayKeys.h"
#include "engine/ui/KeyboardFocus.h"

#include <functional>

namespace host {

class HostSession {
public:
    HostSession(engine::Application& application, DesktopServices& services);
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    bool launch();
    // Runs just before every save the game makes on going to the background
    // and before every autosave (the host keeps a backup of the store there).
    void setBeforeSave(std::function<void()> beforeSave) { beforeSave_ = std::move(beforeSave); }
    // A headless run: the autosave's minute is one of `wallSeconds` (a
    // steady clock), not of game time (AutosaveTimer says why).
    void autosaveByWallClock(std::function<double()> wallSeconds) {
        autosave_.countWallClock(std::move(wallSeconds));
    }
    // Host services and handed-over work always; the engine's frame (and the
    // autosave's play time) only while the application animates.
    void frame(float dt);
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return inBackground_; }
    bool isAnimating() const { return application_.isAnimating(); }

    // The back button: the break card closes first, then the screen on top
    // answers; false when nothing did (the home screen).
    bool pressBack();

    // The keys both hosts answer alike (HostKeys.h): Escape, the keyboard
    // focus's keys (engine/ui/KeyboardFocus.h: Tab, Shift+Tab and the
    // arrows move it, Enter and Space press the focused button). False for
    // the keys each host answers itself (Ctrl+Q, F11).
    bool pressKey(HostKey key);
    // Enter or Space while no button has the keyboard focus: on the home
    // screen, a tap on the cat (engine::PlayKeys).
    void pressWithNothingFocused();
    // A key the player holds down (`held`) and lets go after its hold began:
    // Space or Enter held with no button focused holds the cat down, which
    // taps it at a finger's pace. True when the game took the hold (its
    // release then does nothing more).
    bool holdKey(HostKey key, bool held);

    // The mouse wheel over a design point (notches away from the user are positive).
    void scrollWheel(engine::Vec2 location, float notches);

    // Finger `id` in design coordinates (the mouse is finger 0).
    void touchBegan(int id, engine::Vec2 location);
    void touchMoved(int id, engine::Vec2 location);
    void touchEnded(int id, engine::Vec2 location);
    void cancelTouches();

    MainThreadQueue& mainThreadQueue() { return queue_; }
    DesktopServices& services() { return services_; }

private:
    bool takesScrolls() const;
    void moveFocus(engine::FocusKey key);
    // A key that plays (the tabs, the sweep), unless the game is away or
    // behind the break card; always taken.
    bool playKey(engine::PlayKey key);

    engine::Application& application_;
    DesktopServices& services_;
    MainThreadQueue queue_;
    AutosaveTimer autosave_;
    bool inBackground_ = false;
    std::function<void()> beforeSave_;
};

} // namespace host
