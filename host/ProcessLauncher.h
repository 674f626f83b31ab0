#pragma once
// Starts helper programs (xdg-open, notify-send) without a shell: the
// arguments go to the program as they are, so no text of the game can be
// read as a command. A helper's own output is thrown away (its complaints
// would fill the player's terminal); what its exit status means is the
// caller's to say. Finished helpers are reaped so none is left a zombie.

#include <functional>
#include <string>
#include <vector>

namespace host {

class ProcessLauncher {
public:
    // How a helper ended: its exit status, 128 + the signal that ended it, or
    // kNotStarted when it could not be started at all.
    using ExitHandler = std::function<void(int status)>;
    // As a shell reports a command it cannot run.
    static constexpr int kNotStarted = 127;

    // Starts argv[0], looked up in PATH, and does not wait for it; `onExit`
    // (if any) runs from a later reapFinished once it has ended, or could
    // not be started.
    static void start(const std::vector<std::string>& argv, ExitHandler onExit);
    // Collects helpers that have finished and runs their handlers; call now
    // and then on the main thread.
    static void reapFinished();
    // "exited with status 3", "was ended by signal 9", "could not be started".
    static std::string describeStatus(int status);
};

} // namespace host
