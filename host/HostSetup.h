#pragma once
// What every run of the host sets up before the game launches, from the
// command line and the environment: the writable directory and the settings
// store in it, the content folder, the language and the random seed.

#include "host/HostOptions.h"
#include "host/WritableDirLock.h"

#include <functional>
#include <optional>
#include <string>

namespace host {

struct HostPaths {
    std::string launchDir;   // the working directory the host was started in
    std::string writableDir; // ends in '/'
    std::string dataDir;     // the content folder, named "data"
};

// Whether the command line or VELUNE_WRITABLE_DIR names a writable
// directory; an empty variable names none, as if it were unset.
bool namesWritableDir(const HostOptions& options);

// The writable directory the options name (ending in '/'), without creating
// it; the player's own data folder when they name none.
std::string resolveWritableDir(const HostOptions& options, const std::string& launchDir);

// Resolves the directories; false (with a message on standard error) when
// the content folder is unusable.
bool resolveHostPaths(const HostOptions& options, HostPaths& paths);

// The engine's code of the game's language for this run: --language's, else
// the desktop's ("ja", "en", "zh").
std::string runLanguageCode(const HostOptions& options);

// Whether this run starts with reduced motion for a player who has not
// chosen in the notebook: --reduced-motion, else, in a window, the desktop's
// preference (DesktopMotionPreference.h).
bool reducedMotionByDefault(const HostOptions& options);

// Applies everything: writable directory, settings store, working directory
// (the game looks its content up as "data/..."), language, seed and the
// default of reduced motion.
bool applyHostSetup(const HostOptions& options, const HostPaths& paths);

// Everything before the game launches, in order: resolves the directories,
// creates the writable one and takes its lock (held while the returned lock
// lives, so that save commands wait for this game to end), applies the setup
// and sends log lines to host.log there. Nothing, after a message on
// standard error, when a step fails. `whenAlreadyRunning` runs when another
// game holds the lock (the desktop says so in a message box too).
std::optional<WritableDirLock> prepareRun(const HostOptions& options, HostPaths& paths,
                                          const std::function<void()>& whenAlreadyRunning = {});

// `path` made absolute against `base` (kept when already absolute).
std::string absoluteFrom(const std::string& base, const std::string& path);

} // namespace host
