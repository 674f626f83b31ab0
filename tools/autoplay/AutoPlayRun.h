#pragma once
// One whole run of velune-autoplay: a scratch writable folder (with the
// save imported into it, when one is given), the host's setup, the game
// launched headless, the automatic player's days, and the report written.

#include "AutoPlayOptions.h"
#include "ProgressReport.h"

#include <ostream>

namespace autoplay {

struct AutoPlayOutcome {
    int exitCode = 0;  // 0 played and written, 1 could not start or write, 2 a script line failed
    ProgressReport report;
    RunSummary summary;
};

// `launchDir` is where relative paths of the options are taken from.
AutoPlayOutcome runAutoPlay(const AutoPlayOptions& options, const std::string& launchDir, std::ostream& err);

} // namespace autoplay
