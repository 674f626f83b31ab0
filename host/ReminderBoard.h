#pragma once
// Reminders on the desktop: the game's local notifications, kept while the
// process lives and shown as desktop notifications when they fall due (on
// engine::Clock, so a headless run sees them after `away`). Every change is
// logged.

#include "host/HostEventLog.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace host {

struct Reminder {
    int id = 0;
    double dueAt = 0.0;
    std::string title;
    std::string message;
};

class ReminderBoard {
public:
    // Shows a reminder that has fallen due; may be empty (headless runs).
    using Notifier = std::function<void(const Reminder&)>;

    ReminderBoard(const HostEventLog& log, Notifier notifier);

    // Scheduling an id again replaces the earlier reminder.
    void schedule(int id, int delaySeconds, const std::string& title, const std::string& message);
    void cancel(int id);
    void cancelAll();

    // Shows and forgets every reminder due by now.
    void deliverDue();
    // Seconds until the next one is due (0 when one is overdue); nothing when none waits.
    std::optional<double> secondsUntilNextDue() const;
    const std::map<int, Reminder>& scheduled() const { return scheduled_; }

private:
    const HostEventLog& log_;
    Notifier notifier_;
    std::map<int, Reminder> scheduled_;
};

} // namespace host
