#include "host/HeadlessHost.h"

#include "host/GameDataDump.h"
#include "host/HostSetup.h"
#include "host/ScriptRunner.h"
#include "host/ShownNodesJson.h"

#include "engine/base/Clock.h"
#include "engine/base/FileIO.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/ui/ShownNodes.h"

#include <cstdlib>
#include <iostream>
#include <sstream>

namespace host {

HeadlessHost::HeadlessHost(HostSession& session, FrameDrawer& drawer, std::unique_ptr<engine::Renderer> renderer,
                           std::string launchDir)
    : session_(session), drawer_(drawer), renderer_(std::move(renderer)), launchDir_(std::move(launchDir)) {}

// As in the window: a finger on the interstitial placeholder closes it and
// goes no further.
void HeadlessHost::touchDown(float x, float y) {
    AdPlaceholders& ads = session_.services().ads();
    if (ads.isInterstitialShowing()) {
        ads.closeInterstitial();
        return;
    }
    // Set only when the session really got the down. After a touch that closed the interstitial it
    // is still false, so the move and up that follow are dropped and the game never sees a gesture
    // without its start.
    fingerDown_ = true;
    session_.touchBegan(0, {x, y});
}

void HeadlessHost::touchMove(float x, float y) {
    if (fingerDown_) session_.touchMoved(0, {x, y});
}

void HeadlessHost::touchUp(float x, float y) {
    if (!fingerDown_) return;
    // Cleared before the session is told, so a second up without a new down does nothing.
    fingerDown_ = false;
    session_.touchEnded(0, {x, y});
}

void HeadlessHost::runFrame() {
    constexpr double kFrame = 1.0 / kHeadlessFramesPerSecond;
    // The clock moves before the frame runs, so code that reads it during the frame sees the new
    // time.
    engine::Clock::advance(kFrame);
    session_.frame(static_cast<float>(kFrame));
}

void HeadlessHost::enterBackground() { session_.enterBackground(); }
void HeadlessHost::enterForeground() { session_.enterForeground(); }

void HeadlessHost::passTime(double seconds) {
    // The whole span is added in one step and no session frame runs, so a long absence takes no
    // more steps than a short one.
    engine::Clock::advance(seconds);
    // What a sleeping window loop does when it wakes: due reminders show.
    session_.services().update(0.0f);
}

void HeadlessHost::pressKey(HostKey key) {
    if (session_.pressKey(key)) return;
    if (key == HostKey::Quit) session_.enterBackground(); // the script then ends, as the window closes
    if (key == HostKey::FullScreen) engine::logInfo("key f11: a headless run has no window to make full screen");
}

void HeadlessHost::killProcess() {
    // The status a shell reports for a process killed with signal 9.
    constexpr int kKilledStatus = 128 + 9;
    // _Exit runs no destructors and no atexit handlers, so nothing gets a chance to save on the
    // way out. The status is 128 + 9 = 137.
    std::_Exit(kKilledStatus);
}

bool HeadlessHost::screenshot(const std::string& file) {
    // The renderer may be null. The rest of the run works without one, and only screenshots fail.
    if (!renderer_) {
        engine::logError("screenshot: no renderer could be made for headless frames");
        return false;
    }
    return drawer_.saveScreenshot(*renderer_, absoluteFrom(launchDir_, file));
}

bool HeadlessHost::dump(const std::string& file) { return dumpGameData(absoluteFrom(launchDir_, file)); }

namespace {

engine::Rect designScreen() {
    return {{0.0f, 0.0f}, engine::Director::instance().getDesignResolutionSize()};
}

} // namespace

bool HeadlessHost::writeUi(const std::string& file) {
    return engine::writeOutputFile(absoluteFrom(launchDir_, file),
                                   runningSceneShownNodesJson(session_.services().ads().isInterstitialShowing()));
}

void HeadlessHost::scrollWheel(float x, float y, float notches) { session_.scrollWheel({x, y}, notches); }

std::optional<engine::Vec2> HeadlessHost::findShownNode(const std::string& name, int n) {
    const bool covered = session_.services().ads().isInterstitialShowing();
    // The placeholder is answered here, before the scene is searched, with the middle of the
    // screen: (360, 640) for a design size of 720 x 1280. There is only one, so a number above 1
    // goes on to the ordinary search.
    if (name == kInterstitialName && n == 1 && covered) return engine::Vec2(designScreen().getMidX(), designScreen().getMidY());
    const auto shown = engine::findShownNode(engine::Director::instance().getRunningScene(), designScreen(), name, n);
    if (!shown) return std::nullopt;
    return shown->centre();
}

int runHeadless(HostSession& session, FrameDrawer& drawer, const std::string& scriptPath,
                const std::string& launchDir, int frameWidth, int frameHeight) {
    HeadlessHost target(session, drawer, engine::Renderer::createHeadless(frameWidth, frameHeight), launchDir);
    ScriptResult result;
    if (scriptPath.empty()) {
        result = runScript(std::cin, "standard input", target);
    } else {
        // Only a regular file is a script: a folder or a FIFO is an error,
        // never an empty script that "succeeds".
        const auto text = engine::readTextFile(scriptPath);
        if (!text) {
            std::cerr << "velune: cannot read the script " << scriptPath << " (see the log line above)\n";
            return 2;
        }
        std::istringstream script(*text);
        result = runScript(script, scriptPath, target);
    }
    // However the script ends (`quit`, its last line, or a line that stops
    // it), the game saves on its way out as Ctrl+Q does; only `kill` loses
    // what was played since the last autosave.
    session.enterBackground();
    if (result.exitCode != 0) std::cerr << "velune: " << result.error << "\n";
    return result.exitCode;
}

} // namespace host
