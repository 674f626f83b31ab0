#pragma once
// The desktop's way to show a reminder that fell due.

#include "host/ReminderBoard.h"

namespace host {

// A desktop notification through notify-send, started without a shell.
void showDesktopNotification(const Reminder& reminder);

} // namespace host
