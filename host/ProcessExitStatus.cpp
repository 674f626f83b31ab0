// How a helper program ended, in words. Apart from ProcessLauncher.cpp,
// which only the desktop builds, because the hosts' shared page opener
// reports with it.
#include "host/ProcessLauncher.h"

#include <string>

namespace host {

std::string ProcessLauncher::describeStatus(int status) {
    if (status == kNotStarted) return "could not be started";
    if (status > 128) return "was ended by signal " + std::to_string(status - 128);
    return "exited with status " + std::to_string(status);
}

} // namespace host
