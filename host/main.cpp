// velune: the desktop host of the game. See `velune --help`.

#include "host/AlreadyRunningNotice.h"
#include "host/FrameDrawer.h"
#include "host/HostGame.h"
#include "host/HeadlessHost.h"
#include "host/HostOptions.h"
#include "host/HostSession.h"
#include "host/HostSetup.h"
#include "host/DesktopNotification.h"
#include "host/ProcessLauncher.h"
#include "host/SaveCommands.h"
#include "host/ScratchDirectory.h"
#include "host/WindowHost.h"

#include "engine/base/Clock.h"
#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <memory>

namespace {

// Carries out one save command without building a HostGame; the command's result becomes the exit
// code. The 2 at the end is reached only for kNone, which main filters out before calling this.
int runSaveCommand(const host::HostOptions& options) {
    std::error_code error;
    const std::string launchDir = std::filesystem::current_path(error).string();
    const host::SaveCommandContext context{host::resolveWritableDir(options, launchDir), launchDir,
                                           engine::Clock::nowSeconds(), std::cout, std::cerr};
    const std::string& argument = options.saveCommandArgument;
    switch (options.saveCommand) {
    case host::SaveCommand::kExport: return host::exportSave(context, argument);
    case host::SaveCommand::kImport: return host::importSave(context, argument);
    case host::SaveCommand::kListBackups: return host::listBackups(context);
    case host::SaveCommand::kRestoreBackup: return host::restoreBackup(context, argument);
    case host::SaveCommand::kNone: break;
    }
    return 2;
}

// Plays the game in a window or headless and returns the exit code. The order of the locals
// matters: they are destroyed in reverse, so the game goes first, then the lock, and the scratch
// directory last, when nothing uses it any more.
int run(host::HostOptions options) {
    // A headless run given no writable directory plays in a scratch one.
    std::optional<host::ScratchDirectory> scratch;
    if (options.headless && !host::namesWritableDir(options)) {
        scratch.emplace(host::ScratchDirectory::create());
        if (scratch->path().empty()) {
            std::cerr << "velune: cannot make a temporary writable directory\n";
            return 1;
        }
        // The options are this function's own copy, so the scratch path can be filled in here; it
        // has to be there before prepareRun reads them.
        options.writableDir = scratch->path();
    }
    host::HostPaths paths;
    const auto lock = host::prepareRun(options, paths, [&options] {
        host::tellAlreadyRunning(!options.headless, host::runLanguageCode(options), host::showDesktopMessageBox);
    });
    // Without the lock no HostGame is built, so a second process does not get as far as touching
    // the store.
    if (!lock) return 1;

    host::HostGame game({paths.writableDir, !options.headless, host::ProcessLauncher::start,
                         host::showDesktopNotification, host::ProcessLauncher::reapFinished});
    host::HostSession& session = game.session();
    host::FrameDrawer& drawer = game.drawer();

    // A windowed run ends here and keeps the ordinary clock; everything below is for headless runs
    // only.
    if (!options.headless) return host::runWindowed(session, drawer, options, paths.writableDir);
    engine::Clock::useManual(engine::Clock::now());
    // Nothing is drawn but the screenshots a script asks for.
    engine::TextureCache::instance().setDecodeWhenDrawn(true);
    // The engine's clock has just been made manual, so autosaves are timed by a separate one.
    // steady_clock is used because it never jumps back when the system time is changed.
    session.autosaveByWallClock([] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    });
    // Headless frames take the window's shape when one is asked for, so
    // screenshots show the game as that window would.
    const int width = options.windowSizeGiven ? options.windowWidth : host::HeadlessHost::kFrameWidth;
    const int height = options.windowSizeGiven ? options.windowHeight : host::HeadlessHost::kFrameHeight;
    // Set before launch, since GameApplication reads the frame size while launching: 1280x720
    // gives the landscape design, 720x1280 the portrait one, and a size of zero would be replaced
    // by its own default.
    engine::Director::instance().setFrameSize(static_cast<float>(width), static_cast<float>(height));
    if (!session.launch()) return 1;
    // A relative script path is resolved against the directory the command was started from, not
    // the writable one.
    return host::runHeadless(session, drawer, host::absoluteFrom(paths.launchDir, options.scriptPath),
                             paths.launchDir, width, height);
}

} // namespace

// Exit code 2 means the options could not be parsed. Help is tested before version, and both
// before a save command, so with several given the earliest test wins and no game starts.
int main(int argc, char** argv) {
    const auto parsed = host::parseHostOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::cerr << "velune: " << parsed.error << "\n";
        return 2;
    }
    if (parsed.options->showHelp) {
        std::cout << host::hostUsage();
        return 0;
    }
    if (parsed.options->showVersion) {
        std::cout << "velune " << host::projectVersion() << "\n";
        return 0;
    }
    if (parsed.options->saveCommand != host::SaveCommand::kNone) return runSaveCommand(*parsed.options);
    return run(*parsed.options);
}
