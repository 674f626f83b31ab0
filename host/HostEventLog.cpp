#include "host/HostEventLog.h"

#include "host/HostLogRouting.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <cstdio>
#include <fstream>

namespace host {

void HostEventLog::write(std::string_view text) const {
    // Lines carry text from the game (reminders, share texts): one event
    // stays one line whatever that text holds.
    const std::string line = escapeForLogLine(text);
    engine::logInfo("host: " + line);
    if (path_.empty()) return;
    std::ofstream out(path_, std::ios::app);
    char time[32];
    std::snprintf(time, sizeof time, "%.3f", engine::Clock::now());
    out << time << ' ' << singleLine(line) << '\n';
    if (!out) engine::logWarning("cannot append to " + path_);
}

} // namespace host
