/*
 * Turns the command line and environment into a process ready to launch the game, with prepareRun
 * running the steps in order. resolveHostPaths works out the paths and checks the content folder;
 * the writable directory is then created and locked; applyHostSetup points the engine at both and
 * changes the working directory; log routing comes last. Paths must be resolved before that
 * change, since relative ones are measured from the launch directory. A failing step prints a
 * message and stops the sequence.
 */
#include "host/HostSetup.h"

#include "host/DesktopMotionPreference.h"
#include "host/DesktopServices.h"
#include "host/HostLogRouting.h"
#include "host/StoredGame.h"

#include "common/MotionSettings.h"

#include "engine/base/FileIO.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Language.h"
#include "engine/base/Random.h"
#include "engine/base/SettingsStore.h"
#include "engine/core/Director.h"
#include "engine/layout/LayoutParser.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace host {
namespace {

namespace fs = std::filesystem;

// Files without which the game starts to an empty scene: the room and the
// font of every text.
constexpr const char* kContentTheRoomNeeds[] = {"cs/common/main_room_layer.csb", "font/mplus/mplus-1m-regular.ttf"};

std::string environment(const char* name) {
    // getenv gives null for an unset variable, and a string cannot be built from null. Unset and
    // empty thus look the same to the callers.
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

// data/ beside the executable's folder (build/<preset>/data), else beside the
// executable, else where the package installs it (<prefix>/share/velune/data
// for <prefix>/bin/velune).
std::string defaultDataDir() {
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (error) return "data";
    // For /opt/velune/bin/velune this is /opt/velune, so the candidates are /opt/velune/data,
    // /opt/velune/bin/data and /opt/velune/share/velune/data, in that order.
    const fs::path prefix = exe.parent_path().parent_path();
    for (const fs::path& candidate : {prefix / "data", exe.parent_path() / "data", prefix / "share/velune/data"}) {
        if (fs::is_directory(candidate, error)) return candidate.string();
    }
    // No candidate exists; the first is returned so that the caller's error message has a path to
    // name.
    return (exe.parent_path().parent_path() / "data").string();
}

// "ja", "en", "zh-Hans" as the engine's language codes.
std::string languageCode(const std::string& language) { return language == "zh-Hans" ? "zh" : language; }

} // namespace

std::string runLanguageCode(const HostOptions& options) {
    return options.language.empty() ? engine::currentLanguageCode() : languageCode(options.language);
}

// A headless run never asks the desktop, so a script plays alike on every machine.
bool reducedMotionByDefault(const HostOptions& options) {
    return options.reducedMotion || (!options.headless && desktopPrefersReducedMotion());
}

std::string absoluteFrom(const std::string& base, const std::string& path) {
    if (path.empty() || path.front() == '/') return path;
    // Works on the text alone, without touching the disk: ../saves from /home/player/games becomes
    // /home/player/saves.
    return (fs::path(base) / path).lexically_normal().string();
}

bool namesWritableDir(const HostOptions& options) {
    return !options.writableDir.empty() || !environment("VELUNE_WRITABLE_DIR").empty();
}

// The command line wins over VELUNE_WRITABLE_DIR, which wins over the default. From /home/player,
// saves becomes /home/player/saves/; the slash is needed because file names are appended straight
// to it.
std::string resolveWritableDir(const HostOptions& options, const std::string& launchDir) {
    std::string writable = options.writableDir.empty() ? environment("VELUNE_WRITABLE_DIR") : options.writableDir;
    if (writable.empty()) writable = engine::FileUtils::defaultWritablePath();
    return withSlash(absoluteFrom(launchDir, writable));
}

bool resolveHostPaths(const HostOptions& options, HostPaths& paths) {
    std::error_code error;
    paths.launchDir = fs::current_path(error).string();
    paths.writableDir = resolveWritableDir(options, paths.launchDir);

    std::string data = options.dataDir.empty() ? environment("VELUNE_DATA_DIR") : options.dataDir;
    if (data.empty()) data = defaultDataDir();
    // absoluteFrom leaves an absolute path as it was, hence the normalising here. Trailing slashes
    // are then stripped, because filename() of /opt/velune/data/ is empty and would fail the name
    // check below; a bare / is kept.
    paths.dataDir = fs::path(absoluteFrom(paths.launchDir, data)).lexically_normal().string();
    while (paths.dataDir.size() > 1 && paths.dataDir.back() == '/') paths.dataDir.pop_back();

    if (fs::path(paths.dataDir).filename() != "data") {
        std::cerr << "velune: the content folder must be called data (the game looks its files up as data/...), "
                  << "got " << paths.dataDir << "\n";
        return false;
    }
    if (!fs::is_directory(paths.dataDir, error)) {
        std::cerr << "velune: no content folder at " << paths.dataDir
                  << " (build the game first, or point --data-dir at the built data folder)\n";
        return false;
    }
    // An empty or foreign folder named data would start a game with no room.
    for (const char* needed : kContentTheRoomNeeds) {
        const fs::path file = fs::path(paths.dataDir) / needed;
        if (!fs::is_regular_file(file, error)) {
            std::cerr << "velune: " << paths.dataDir << " is not a built content folder: " << needed
                      << " is missing (build the game first, or point --data-dir at the built data folder)\n";
            return false;
        }
        // A damaged room layout would start as empty a game as a missing one.
        if (file.extension() != ".csb") continue;
        const auto text = engine::readTextFile(file.string());
        // The parsed layout is thrown away: only whether the text can be read and parsed matters
        // here.
        if (!text || !engine::parseLayout(*text, file.string())) {
            std::cerr << "velune: " << file.string() << " is damaged (see the line above); the game cannot start "
                      << "without its room (rebuild the content folder)\n";
            return false;
        }
    }
    return true;
}

bool applyHostSetup(const HostOptions& options, const HostPaths& paths) {
    if (!engine::makeDirectories(paths.writableDir)) {
        std::cerr << "velune: cannot create the writable directory " << paths.writableDir << "\n";
        return false;
    }
    engine::FileUtils::instance().setWritablePath(paths.writableDir);
    engine::SettingsStore::instance().open(paths.writableDir + kStoreFileName);

    std::error_code error;
    // With content in /opt/velune/data the process moves to /opt/velune, where the search path
    // data and the game's own data/... names both lead to it.
    fs::current_path(fs::path(paths.dataDir).parent_path(), error);
    if (error) {
        std::cerr << "velune: cannot enter " << fs::path(paths.dataDir).parent_path() << ": " << error.message()
                  << "\n";
        return false;
    }
    engine::FileUtils::instance().setSearchPaths({"data"});

    if (!options.language.empty()) {
        engine::setLanguageOverride(languageCode(options.language));
    }
    // Tests whether a seed was given, not its value, so a seed of 0 is applied too.
    if (options.seed) engine::seedRandom(*options.seed);
    setReducedMotionDefault(reducedMotionByDefault(options));
    return true;
}

std::optional<WritableDirLock> prepareRun(const HostOptions& options, HostPaths& paths,
                                          const std::function<void()>& whenAlreadyRunning) {
    if (!resolveHostPaths(options, paths)) return std::nullopt;
    // The lock is taken on this directory, so it has to exist first.
    if (!engine::makeDirectories(paths.writableDir)) {
        std::cerr << "velune: cannot create the writable directory " << paths.writableDir << "\n";
        return std::nullopt;
    }
    std::string lockError;
    bool running = false;
    auto lock = WritableDirLock::acquire(paths.writableDir, lockError, &running);
    if (!lock) {
        std::cerr << "velune: " << lockError << "\n";
        if (running && whenAlreadyRunning) whenAlreadyRunning();
        return std::nullopt;
    }
    // Runs only with the lock held, so a second game does not get as far as opening the settings
    // store. Returning here destroys the lock, which frees the directory for another run.
    if (!applyHostSetup(options, paths)) return std::nullopt;
    routeLogLines(paths.writableDir + DesktopServices::kHostLogFileName, options.verbose);
    return lock;
}

} // namespace host
