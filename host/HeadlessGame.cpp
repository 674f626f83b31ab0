/*
 * Assembles a headless run in one object and points share captures at its frame drawer. The
 * constructor wires the parts together, launch starts the clock and the session and then makes the
 * script target, and the destructor unhooks the capture.
 */
#include "host/HeadlessGame.h"

#include "app/NativeEntryPoints.h"
#include "platform/SNSLauncherAndroid.h"

#include "engine/base/Clock.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

namespace host {

void installShareCapture(FrameDrawer& drawer) {
    // The callback keeps a reference, so the drawer must outlive it or the capture be replaced
    // first. done is called either way, with false when there is no current renderer.
    SNSLauncherAndroid::setScreenCapture([&drawer](const std::string& path, SNSLauncherAndroid::CaptureDone done) {
        engine::Renderer* renderer = engine::Renderer::current();
        const bool ok = renderer && drawer.saveScreenshot(*renderer, path);
        done(ok, path);
    });
}

namespace {

// Called from the initialiser list so that the host methods are registered before session_ is
// built, as members are made in the order they are declared.
const DesktopServices& registered(DesktopServices& services) {
    services.registerHostMethods();
    return services;
}

} // namespace

HeadlessGame::HeadlessGame(const std::string& writableDir, const std::string& launchDir, int frameWidth,
                           int frameHeight)
    : services_({writableDir, false, nullptr, nullptr, nullptr}),
      drawer_(registered(services_)),
      session_(nativeCreateApplication(), services_),
      launchDir_(launchDir),
      frameWidth_(frameWidth),
      frameHeight_(frameHeight) {
    installShareCapture(drawer_);
}

HeadlessGame::~HeadlessGame() { SNSLauncherAndroid::setScreenCapture(nullptr); }

bool HeadlessGame::launch() {
    // The manual clock and the frame size are set before the session launches, so the game starts
    // with both in place.
    engine::Clock::useManual(engine::Clock::now());
    engine::Director::instance().setFrameSize(static_cast<float>(frameWidth_), static_cast<float>(frameHeight_));
    if (!session_.launch()) return false;
    target_ = std::make_unique<HeadlessHost>(session_, drawer_,
                                             engine::Renderer::createHeadless(frameWidth_, frameHeight_), launchDir_);
    return true;
}

} // namespace host
