#include "host/HostEventLog.h"

#include "host/HostLogRouting.h"

#include "engine/base/Clock.h"
#include "engine/base/FileIO.h"
#include "engine/base/Log.h"

#include <cstdio>
#include <string>

namespace host {

void HostEventLog::write(std::string_view text) const {
    // Lines carry text from the game (reminders, share texts): one event
    // stays one line whatever that text holds.
    const std::string line = escapeForLogLine(text);
    engine::logInfo("host: " + line);
    if (path_.empty()) return;
    char time[32];
    std::snprintf(time, sizeof time, "%.3f", engine::Clock::now());
    if (!engine::appendToFile(path_, std::string(time) + ' ' + singleLine(line) + '\n')) {
        engine::logWarning("cannot append to " + path_ + " (it must be a regular file)");
    }
}

} // namespace host
