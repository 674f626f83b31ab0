/*
 * Spawns helper programs without waiting and remembers their process ids, so that a later call can
 * collect the ones that have ended.
 */
#include "host/ProcessLauncher.h"

#include "engine/base/Log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

extern char** environ;

namespace host {
namespace {

std::vector<pid_t>& running() {
    static std::vector<pid_t> pids;
    return pids;
}

} // namespace

bool ProcessLauncher::start(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    std::vector<char*> args;
    // The pointers borrow the strings in argv, and the list must end in a null pointer.
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (error != 0) {
        engine::logWarning("cannot start " + argv[0] + ": " + std::strerror(error));
        return false;
    }
    running().push_back(pid);
    return true;
}

void ProcessLauncher::reapFinished() {
    std::erase_if(running(), [](pid_t pid) {
        int status = 0;
        // Zero means still running; an id or an error both drop the entry.
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

} // namespace host
