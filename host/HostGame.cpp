#include "host/HostGame.h"

#include "host/HeadlessGame.h"

#include "app/NativeEntryPoints.h"
#include "platform/SNSLauncherAndroid.h"

#include "engine/base/Clock.h"
#include "engine/base/SettingsStore.h"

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
    installShareCapture(drawer_);
    // The store's file holds what the store last wrote or read: the backup
    // is taken from that text, not from the disk.
    session_.setBeforeSave(
        [this] { backups_.keepStore(engine::SettingsStore::instance(), engine::Clock::nowSeconds()); });
}

HostGame::~HostGame() { SNSLauncherAndroid::setScreenCapture(nullptr); }

} // namespace host
