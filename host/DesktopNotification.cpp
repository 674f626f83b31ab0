/*
 * Runs notify-send with the reminder's title and message, and logs a warning if it ends with a
 * non-zero status.
 */
#include "host/DesktopNotification.h"

#include "host/ProcessLauncher.h"

#include "engine/base/Log.h"

namespace host {

void showDesktopNotification(const Reminder& reminder) {
    const std::string summary = reminder.title.empty() ? "Velune" : reminder.title;
    // The "--" ends the options, so a title starting with a dash stays text.
    ProcessLauncher::start({"notify-send", "--app-name=Velune", "--", summary, reminder.message}, [](int status) {
        if (status != 0) engine::logWarning("reminders: notify-send " + ProcessLauncher::describeStatus(status));
    });
}

} // namespace host
