#pragma once
// Starts helper programs (xdg-open, notify-send) without a shell: the
// arguments go to the program as they are, so no text of the game can be
// read as a command. Finished helpers are reaped so none is left a zombie.

#include <string>
#include <vector>

namespace host {

class ProcessLauncher {
public:
    // Starts argv[0], looked up in PATH; false (and one log line) when it
    // cannot be started. Does not wait for it.
    static bool start(const std::vector<std::string>& argv);
    // Collects helpers that have finished; call now and then.
    static void reapFinished();
};

} // namespace host
