#include "host/DesktopNotification.h"

#include "host/ProcessLauncher.h"

namespace host {

void showDesktopNotification(const Reminder& reminder) {
    const std::string summary = reminder.title.empty() ? "Velune" : reminder.title;
    ProcessLauncher::start({"notify-send", "--app-name=Velune", "--", summary, reminder.message});
}

} // namespace host
