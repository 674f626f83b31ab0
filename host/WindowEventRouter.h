#pragma once
// Turns the window's SDL events into the game's: the mouse is finger 0 and
// real fingers are 1, 2, ...; minimising and restoring are background and
// foreground; closing (or Ctrl+Q) is background, then the end of the loop;
// Escape is the back button; keys act on their release, and only keys
// pressed while the window had the focus (HeldKeyFilter.h); a key held
// until it repeats may be held in the game instead (Space on the cat). A
// game pad's events are keys too (GamepadKeys.h). Clicks on the ad
// placeholders go to them instead of the game. The wheel scrolls the list
// under the pointer.

#include "host/GamepadDevices.h"
#include "host/GamepadKeys.h"
#include "host/HeldKeyFilter.h"
#include "host/HostSession.h"

#include <SDL_events.h>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace host {

class WindowEventRouter {
public:
    explicit WindowEventRouter(HostSession& session) : session_(session) {}

    // Window points to drawing pixels (differ on high-density screens).
    void setPixelsPerPoint(float ratio) { pixelsPerPoint_ = ratio; }
    // The drawing size in pixels, for finger positions (given 0..1).
    void setPixelSize(int width, int height) {
        pixelWidth_ = width;
        pixelHeight_ = height;
    }

    void handle(const SDL_Event& event);
    // A game pad's repeats and holds that fell due by `seconds` (SDL's
    // ticks, as its events are stamped); the loop calls it every turn.
    void tickGamepad(double seconds);
    // Ctrl+Q closes the game unless turned off (a browser tab closes its own way).
    void setQuitKeyEnabled(bool enabled) { quitKeyEnabled_ = enabled; }
    // Whether the window has the keyboard focus now (SDL knows before its
    // event about it comes); by default the focus events seen so far say.
    void setKeyboardFocusQuery(std::function<bool()> query) { focusQuery_ = std::move(query); }

    bool quitRequested() const { return quitRequested_; }
    bool isMinimised() const { return minimised_; }
    // The window changed size; the caller resizes what draws.
    bool takeResized();
    // F11 was pressed; the caller toggles full screen.
    bool takeFullScreenToggle();

private:
    void handleWindow(const SDL_WindowEvent& event);
    void mouseDown(const SDL_MouseButtonEvent& event);
    void key(const SDL_KeyboardEvent& event);
    void act(HostKey key);
    void letGoHeldKey();
    void gamepad(const SDL_Event& event);
    void actOnPad(const std::vector<GamepadKeys::Action>& actions);
    bool hasKeyboardFocus() const { return focusQuery_ ? focusQuery_() : focused_; }
    void close();
    void finger(const SDL_TouchFingerEvent& event);
    void wheel(const SDL_MouseWheelEvent& event);
    engine::Vec2 designPoint(float pixelX, float pixelY) const;
    int fingerNumber(SDL_FingerID id);

    HostSession& session_;
    float pixelsPerPoint_ = 1.0f;
    int pixelWidth_ = 1;
    int pixelHeight_ = 1;
    bool quitKeyEnabled_ = true;
    bool mouseDown_ = false;
    bool quitRequested_ = false;
    bool minimised_ = false;
    bool resized_ = false;
    bool fullScreenToggle_ = false;
    bool focused_ = true;
    std::function<bool()> focusQuery_;
    HeldKeyFilter heldKeys_;
    // The key whose hold the game took (Space on the cat), until let go.
    struct HeldKey {
        SDL_Keycode code;
        HostKey meaning;
    };
    std::optional<HeldKey> heldKey_;
    GamepadDevices pads_;
    GamepadKeys padKeys_;
    bool padHoldTaken_ = false;  // the game took the hold of the pad's A
    std::map<SDL_FingerID, int> fingers_;
};

} // namespace host
