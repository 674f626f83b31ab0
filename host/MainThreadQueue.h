#pragma once
// Work handed to the main thread from any other thread: posted under a lock,
// run by the main loop once a frame (or when the loop wakes for it).

#include <functional>
#include <mutex>
#include <vector>

namespace host {

class MainThreadQueue {
public:
    using Task = std::function<void()>;

    // `wakeUp`, when set, is called after each post so a sleeping loop
    // notices (it must itself be safe to call from any thread).
    void setWakeUp(std::function<void()> wakeUp);
    void post(Task task);
    // Runs what was posted before the call; tasks posted meanwhile wait.
    void runPending();
    bool empty();

private:
    std::mutex mutex_;
    std::vector<Task> tasks_;
    std::function<void()> wakeUp_;
};

} // namespace host
