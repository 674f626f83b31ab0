#include "host/WindowHost.h"

#include "host/FullScreenSwitch.h"
#include "host/QuietSoundLibrary.h"
#include "host/WindowIcon.h"
#include "host/WindowLoop.h"
#include "host/WindowPlacement.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

namespace host {
namespace {

struct SdlVideo {
    bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    ~SdlVideo() {
        if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
};

// Game pads, plugged in now or later; without SDL's game controller part
// the game plays on without them.
struct SdlGamepads {
    bool ok = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    SdlGamepads() {
        if (!ok) engine::logInfo(std::string("no game pads: ") + SDL_GetError());
    }
    ~SdlGamepads() {
        if (ok) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
};

// Without a display SDL falls back to drivers that show nothing; a window
// there would run unseen, so unless asked for by name they count as none.
bool hasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy") return true;
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    return wanted && name == wanted;
}

struct WindowDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

void explainNoDisplay() {
    std::cerr << "velune: no display to open the game window on (" << SDL_GetError() << ").\n"
              << "To play without a window, run it headless with a script, for example:\n"
              << "  echo 'advance 2' | velune --headless\n"
              << "  velune --headless --script my-script.txt\n"
              << "See velune --help for the script commands.\n";
}

// Where the window is, as WindowPlacement keeps it: its frame's top left
// (SDL reports the drawing area's) and its drawing size.
ScreenRect windowFrame(SDL_Window* window) {
    ScreenRect frame;
    SDL_GetWindowPosition(window, &frame.x, &frame.y);
    SDL_GetWindowSize(window, &frame.w, &frame.h);
    int top = 0, left = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr) == 0) {
        frame.x -= left;
        frame.y -= top;
    }
    return frame;
}

// The game window as F11 needs it.
class SdlWindow : public FullScreenSwitch::Window {
public:
    explicit SdlWindow(SDL_Window* window) : window_(window) {}
    bool isFullScreen() const override { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }
    bool isMaximised() const override { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0; }
    ScreenRect frame() const override { return windowFrame(window_); }
    bool setFullScreen(bool on) override {
        if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) return true;
        engine::logWarning(std::string("full screen: ") + SDL_GetError());
        return false;
    }
    void maximise() override { SDL_MaximizeWindow(window_); }
    void setFrame(const ScreenRect& frame) override {
        SDL_SetWindowSize(window_, frame.w, frame.h);
        SDL_SetWindowPosition(window_, frame.x, frame.y);
    }

private:
    SDL_Window* window_;
};

std::vector<ScreenRect> usableDisplayAreas() {
    std::vector<ScreenRect> areas;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(i, &r) == 0) areas.push_back({r.x, r.y, r.w, r.h});
    }
    return areas;
}

// --window-size, else the last place, else a portrait window fitting the
// first display; 450x800, centred, when no display says its size.
WindowPlacement choosePlacement(const HostOptions& options, const std::string& placementFile) {
    if (options.windowSizeGiven) return {{0, 0, options.windowWidth, options.windowHeight}, false};
    const auto displays = usableDisplayAreas();
    if (auto saved = readWindowPlacement(placementFile, displays)) return *saved;
    if (!displays.empty()) return fitToScreen(displays.front());
    return {{0, 0, options.windowWidth, options.windowHeight}, false};
}

// A window left full screen comes back where it was before; a maximised or
// minimised one has no size of its own to come back to.
void keepPlacement(SDL_Window* window, const std::optional<ScreenRect>& beforeFullScreen,
                   const std::string& placementFile) {
    if (beforeFullScreen) {
        writeWindowPlacement(placementFile, *beforeFullScreen);
        return;
    }
    if (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED |
                                      SDL_WINDOW_MINIMIZED)) {
        return;
    }
    writeWindowPlacement(placementFile, windowFrame(window));
}

} // namespace

int runWindowed(HostSession& session, FrameDrawer& drawer, const HostOptions& options,
                const std::string& writableDir) {
    SdlVideo video;
    if (!video.ok || !hasDisplay()) {
        if (video.ok) SDL_SetError("only the %s video driver is available", SDL_GetCurrentVideoDriver());
        explainNoDisplay();
        return 1;
    }
    const std::string placementFile = writableDir + kWindowPlacementFileName;
    const WindowPlacement placement = choosePlacement(options, placementFile);
    const int x = placement.hasPosition ? placement.frame.x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    const int y = placement.hasPosition ? placement.frame.y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    std::unique_ptr<SDL_Window, WindowDeleter> window(SDL_CreateWindow(
        "Velune", x, y, placement.frame.w, placement.frame.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        explainNoDisplay();
        return 1;
    }
    setWindowIcon(window.get(), "data"); // the host works in the content folder's parent
    // Smaller than this the room's words and buttons are too small to use.
    SDL_SetWindowMinimumSize(window.get(), kSmallestWindowSide, kSmallestWindowSide * 16 / 9);
    auto renderer = engine::Renderer::createForWindow(window.get());
    if (!renderer) return 1;
    const char* showRedraws = SDL_getenv("VELUNE_SHOW_REDRAWS");
    renderer->setShowRedraws(options.showRedraws || (showRedraws != nullptr && std::string(showRedraws) == "1"));

    const Uint32 wakeEvent = SDL_RegisterEvents(1);
    session.mainThreadQueue().setWakeUp([wakeEvent] {
        SDL_Event event{};
        event.type = wakeEvent;
        SDL_PushEvent(&event);
    });

    SdlWindow sdlWindow(window.get());
    FullScreenSwitch fullScreen(sdlWindow);
    std::optional<SdlGamepads> gamepads; // outlives the loop, which closes the pads it opened
    WindowLoop loop(session, drawer, window.get(), *renderer, [&fullScreen] { fullScreen.toggle(); });
    SDL_Window* const shown = window.get();
    loop.router().setKeyboardFocusQuery([shown] { return SDL_GetKeyboardFocus() == shown; });
    loop.updateSizes();
    if (!session.launch()) return 1;
    // The sound device opens after the first frame: finding none takes a
    // tenth of a second. The logo's first frames play no sound, and the room's
    // music starts after it. Looking for game pads waits as well.
    loop.run([&gamepads] {
        silenceSoundLibraryDiagnostics();
        engine::AudioEngine::instance().openDevice(); // keeps the silent backend without a sound card
        gamepads.emplace();
    });
    keepPlacement(window.get(), fullScreen.frameToKeep(), placementFile);
    session.mainThreadQueue().setWakeUp(nullptr);
    engine::logInfo("the window closed; the game was saved on the way to the background");
    return 0;
}

} // namespace host
