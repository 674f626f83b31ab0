#include "host/HostGame.h"

#include "app/NativeEntryPoints.h"
#include "platform/SNSLauncherAndroid.h"

#include "engine/base/Clock.h"
#include "engine/base/SettingsStore.h"
#include "engine/render/Renderer.h"

#include <utility>

namespace host {
namespace {

// The host's answers are in place before the application exists.
engine::Application& createApplication(DesktopServices& services) {
    services.registerHostMethods();
    nativeOnLibraryLoad();
    return nativeCreateApplication();
}

} // namespace

HostGame::HostGame(DesktopServices::Settings settings)
    : writableDir_(settings.writableDir), services_(std::move(settings)), drawer_(services_),
      session_(createApplication(services_), services_), backups_(writableDir_) {
    // Shares capture the frame on whichever renderer draws this run.
    SNSLauncherAndroid::setScreenCapture([this](const std::string& path, SNSLauncherAndroid::CaptureDone done) {
        engine::Renderer* renderer = engine::Renderer::current();
        const bool ok = renderer && drawer_.saveScreenshot(*renderer, path);
        done(ok, path);
    });
    // The store's file holds what the store last wrote or read: the backup
    // is taken from that text, not from the disk.
    session_.setBeforeSave(
        [this] { backups_.keepText(engine::SettingsStore::instance().fileText(), engine::Clock::nowSeconds()); });
}

HostGame::~HostGame() { SNSLauncherAndroid::setScreenCapture(nullptr); }

} // namespace host
