#pragma once
// What every run of the host sets up before the game launches, from the
// command line and the environment: the writable directory and the settings
// store in it, the content folder, the language and the random seed.

#include "host/HostOptions.h"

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

// Applies everything: writable directory, settings store, working directory
// (the game looks its content up as "data/..."), language and seed.
bool applyHostSetup(const HostOptions& options, const HostPaths& paths);

// `path` made absolute against `base` (kept when already absolute).
std::string absoluteFrom(const std::string& base, const std::string& path);

} // namespace host
