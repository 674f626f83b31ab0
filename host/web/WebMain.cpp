// velune in a browser tab: the web host. The page (page/velune-page.js)
// downloads the content, mounts the save folder from IndexedDB before main
// runs, passes the options (--writable-dir, --data-dir, --language, --seed)
// and calls the exports below when the tab goes to the background and comes
// back. Each animation frame runs one step of the window loop.

#include "host/web/SaveStoreWatch.h"

#include "host/DesktopServices.h"
#include "host/HostGame.h"
#include "host/HostOptions.h"
#include "host/HostSetup.h"
#include "host/ShownNodesJson.h"
#include "host/StoredGame.h"
#include "host/WindowLoop.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/core/Director.h"
#include "engine/render/FontCache.h"

#include <SDL.h>
#include <emscripten.h>

#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The canvas: the design size, scaled by the page to fit the tab with bars.
constexpr int kCanvasWidth = 720;
constexpr int kCanvasHeight = 1280;

// clang-format off
EM_JS(void, velune_page_store_saves, (const char* storePath), {
    if (Module.veluneStoreSaves) Module.veluneStoreSaves(UTF8ToString(storePath));
});
EM_JS(int, velune_page_open, (const char* url), {
    return Module.veluneOpenPage ? Module.veluneOpenPage(UTF8ToString(url)) : 0;
});
EM_JS(void, velune_page_first_frame, (), {
    if (Module.veluneFirstFrame) Module.veluneFirstFrame();
});
// clang-format on

// Share and store pages open in a new tab (the opener gets the desktop's
// argument vector, whose last word is the address). A share is done when
// the player comes back to the game's tab (its focus, as on the desktop);
// only a tab the browser would not open answers at once.
void openInNewTab(const std::vector<std::string>& argv, const host::ProcessLauncher::ExitHandler& onExit) {
    const bool opened = !argv.empty() && velune_page_open(argv.back().c_str()) != 0;
    if (!opened && onExit) onExit(host::ProcessLauncher::kNotStarted);
}

struct WebRun {
    explicit WebRun(std::optional<host::WritableDirLock> heldLock) : lock(std::move(heldLock)) {}

    std::optional<host::WritableDirLock> lock;
    std::unique_ptr<host::HostGame> game;
    SDL_Window* window = nullptr;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<host::WindowLoop> loop;
    std::unique_ptr<host::SaveStoreWatch> saves;
    bool firstFrameShown = false;
};

WebRun* theRun = nullptr;

void step(void* data) {
    auto& run = *static_cast<WebRun*>(data);
    run.loop->step();
    // Every save the game writes goes to IndexedDB at once, so a tab closed
    // right after a purchase keeps it.
    if (run.saves->changed()) velune_page_store_saves(run.saves->path().c_str());
    if (!run.firstFrameShown && run.loop->framesShown() > 0) {
        run.firstFrameShown = true;
        velune_page_first_frame();
    }
}

int start(const std::vector<std::string>& arguments) {
    const auto parsed = host::parseHostOptions(arguments);
    if (!parsed.options) {
        std::cerr << "velune: " << parsed.error << "\n";
        return 2;
    }
    host::HostPaths paths;
    auto lock = host::prepareRun(*parsed.options, paths);
    if (!lock) return 1;
    auto run = std::make_unique<WebRun>(std::move(lock));
    // Reminders are off in the browser: no notifier.
    run->game = std::make_unique<host::HostGame>(
        host::DesktopServices::Settings{paths.writableDir, true, openInNewTab, nullptr, nullptr});

    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::logError(std::string("no canvas to draw on: ") + SDL_GetError());
        return 1;
    }
    run->window = SDL_CreateWindow("Velune", 0, 0, kCanvasWidth, kCanvasHeight, 0);
    if (!run->window) {
        engine::logError(std::string("no canvas to draw on: ") + SDL_GetError());
        return 1;
    }
    // The desktop's CJK fallback font, cut down to the game's texts.
    engine::FontCache::instance().setFallbackFonts({VELUNE_WEB_FALLBACK_FONT});
    run->renderer = engine::Renderer::createForWindow(run->window);
    if (!run->renderer) return 1;
    engine::AudioEngine::instance().openDevice();

    host::HostSession& session = run->game->session();
    // F11 is the page's (the browser's full screen must start in the key's own handler).
    run->loop = std::make_unique<host::WindowLoop>(session, run->game->drawer(), run->window, *run->renderer, nullptr);
    run->loop->router().setQuitKeyEnabled(false);
    run->loop->updateSizes();
    if (!session.launch()) return 1;
    run->saves = std::make_unique<host::SaveStoreWatch>(paths.writableDir + host::kStoreFileName);
    theRun = run.release();
    // The page lives on after main returns; the run lives as long as the page.
    emscripten_set_main_loop_arg(step, theRun, 0, false);
    return 0;
}

} // namespace

extern "C" {

// The tab went to the background (hidden, or the page is going away): the
// game saves as on a phone, and the save goes to IndexedDB before the page can be closed.
EMSCRIPTEN_KEEPALIVE void velune_web_enter_background() {
    if (!theRun) return;
    theRun->game->session().enterBackground();
    theRun->saves->changed();
    velune_page_store_saves(theRun->saves->path().c_str());
}

EMSCRIPTEN_KEEPALIVE void velune_web_enter_foreground() {
    if (theRun) theRun->game->session().enterForeground();
}

// What the headless `ui` command lists, for the page's tests to find nodes
// by name: {"design": [width, height], "nodes": [...]}. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* velune_web_shown_nodes() {
    static std::string json;
    if (!theRun) return "";
    const engine::Size design = engine::Director::instance().getDesignResolutionSize();
    json = "{\"design\": [" + engine::shortestNumberText(design.width) + ", " +
           engine::shortestNumberText(design.height) + "], \"nodes\": " +
           host::runningSceneShownNodesJson(theRun->game->services().ads().isInterstitialShowing()) + "}";
    return json.c_str();
}

} // extern "C"

int main(int argc, char** argv) { return start(std::vector<std::string>(argv + 1, argv + argc)); }
