/*
 * Keeps one process-wide runner and gives it posted tasks; with no runner the task runs on the
 * calling thread before post returns.
 */
#include "platform/MainThreadHandoff.h"

#include <utility>

namespace {

MainThreadHandoff::Runner& runner() {
    static MainThreadHandoff::Runner installed;
    return installed;
}

} // namespace

void MainThreadHandoff::setRunner(Runner newRunner) { runner() = std::move(newRunner); }

void MainThreadHandoff::post(Task task) {
    if (!task) return;
    if (runner()) {
        runner()(std::move(task));
    } else {
        task();
    }
}
