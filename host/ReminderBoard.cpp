/*
 * Holds reminders by id until they fall due. schedule stores a due time on the engine's clock, and
 * deliverDue, which has to be called repeatedly, forgets each due entry and passes it to the
 * notifier; secondsUntilNextDue tells how long nothing will be due. showDesktopNotification shows
 * a reminder through notify-send.
 */
#include "host/ReminderBoard.h"

#include "host/ProcessLauncher.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <utility>

namespace host {

ReminderBoard::ReminderBoard(const HostEventLog& log, Notifier notifier)
    : log_(log), notifier_(std::move(notifier)) {}

void ReminderBoard::schedule(int id, int delaySeconds, const std::string& title, const std::string& message) {
    const int delay = std::max(0, delaySeconds);
    // An id already scheduled is overwritten, so it has one reminder at most. A delay of -5
    // becomes 0, due at the next deliverDue.
    scheduled_[id] = {id, engine::Clock::now() + delay, title, message};
    log_.write("reminder " + std::to_string(id) + " scheduled in " + std::to_string(delay) + " s: " + message);
}

void ReminderBoard::cancel(int id) {
    if (scheduled_.erase(id) > 0) log_.write("reminder " + std::to_string(id) + " cancelled");
}

void ReminderBoard::cancelAll() {
    if (!scheduled_.empty()) log_.write("all " + std::to_string(scheduled_.size()) + " reminder(s) cancelled");
    scheduled_.clear();
}

void ReminderBoard::deliverDue() {
    const double now = engine::Clock::now();
    for (auto it = scheduled_.begin(); it != scheduled_.end();) {
        if (it->second.dueAt > now) {
            ++it;
            continue;
        }
        // Taken out before the erase, which destroys the entry while the log and the notifier
        // still need it.
        const Reminder due = std::move(it->second);
        it = scheduled_.erase(it);
        log_.write("reminder " + std::to_string(due.id) + " shown: " + due.message);
        if (notifier_) notifier_(due);
    }
}

std::optional<double> ReminderBoard::secondsUntilNextDue() const {
    std::optional<double> next;
    for (const auto& [id, reminder] : scheduled_) {
        // With entries due at 105 and 130 and the clock at 100 the answer is 5; an overdue entry
        // gives 0, and an empty board gives no value.
        const double wait = std::max(0.0, reminder.dueAt - engine::Clock::now());
        if (!next || wait < *next) next = wait;
    }
    return next;
}

void showDesktopNotification(const Reminder& reminder) {
    const std::string summary = reminder.title.empty() ? "Velune" : reminder.title;
    // The -- ends the options, so a title beginning with a dash is shown as text.
    ProcessLauncher::start({"notify-send", "--app-name=Velune", "--", summary, reminder.message}, [](int status) {
        if (status != 0) engine::logWarning("reminders: notify-send " + ProcessLauncher::describeStatus(status));
    });
}

} // namespace host
