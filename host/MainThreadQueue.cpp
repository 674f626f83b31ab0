/*
 * Collects tasks under a mutex and runs them in posting order, always calling outside the lock so
 * that a task or wake-up may post again without deadlock.
 */
#include "host/MainThreadQueue.h"

#include <utility>

namespace host {

void MainThreadQueue::setWakeUp(std::function<void()> wakeUp) {
    std::lock_guard lock(mutex_);
    wakeUp_ = std::move(wakeUp);
}

void MainThreadQueue::post(Task task) {
    std::function<void()> wakeUp;
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        wakeUp = wakeUp_;
    }
    if (wakeUp) wakeUp();
}

void MainThreadQueue::runPending() {
    std::vector<Task> due;
    {
        std::lock_guard lock(mutex_);
        // Swapping leaves an empty list for tasks posted during this run.
        due.swap(tasks_);
    }
    for (auto& task : due) {
        if (task) task();
    }
}

bool MainThreadQueue::empty() {
    std::lock_guard lock(mutex_);
    return tasks_.empty();
}

} // namespace host
