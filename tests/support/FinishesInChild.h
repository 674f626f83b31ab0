#pragma once
// Runs a call that might block forever (an open of a FIFO, a read of a
// pipe) in a forked child that an alarm ends: the test fails instead of
// hanging, and nothing waits when the call returns at once. What the child
// writes to files is there for the parent to look at afterwards.

#include <functional>

#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

// True when `call` returned true in the child before `seconds` passed.
inline bool finishesInChild(const std::function<bool()>& call, unsigned seconds = 20) {
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        ::alarm(seconds);
        ::_exit(call() ? 0 : 1); // no exit handlers: the parent's gtest and sanitizers stay its own
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace testsupport
