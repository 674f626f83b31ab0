/*
 * Keeps a list of spawned helpers: start adds an entry, and reapFinished polls the entries without
 * blocking, drops those that have ended and reports their status. The list has no lock, so both
 * calls belong on one thread, and without further calls to reapFinished no exit handler runs.
 */
#include "host/ProcessLauncher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <utility>

extern char** environ;

namespace host {
namespace {

struct Helper {
    pid_t pid = -1; // -1: never started; its handler runs on the next reap
    ProcessLauncher::ExitHandler onExit;
};

std::vector<Helper>& running() {
    static std::vector<Helper> helpers;
    return helpers;
}

// Its standard input, output and error go to /dev/null.
bool spawnQuietly(const std::vector<std::string>& argv, pid_t& pid) {
    std::vector<char*> args;
    // posix_spawnp wants char* but does not write to the text; the pointers stay valid only as
    // long as argv does.
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return false;
    // Once one step fails, ok skips the rest, yet the actions are still destroyed.
    bool ok = posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0) == 0;
    for (const int fd : {1, 2}) ok = ok && posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", O_WRONLY, 0) == 0;
    ok = ok && posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    return ok;
}

} // namespace

void ProcessLauncher::start(const std::vector<std::string>& argv, ExitHandler onExit) {
    pid_t pid = -1;
    // A failed spawn leaves pid unspecified, so it is set back to -1. The entry is added even so,
    // and its handler runs from reapFinished rather than inside start.
    if (argv.empty() || !spawnQuietly(argv, pid)) pid = -1;
    running().push_back({pid, std::move(onExit)});
}

void ProcessLauncher::reapFinished() {
    // Handlers run after the list is settled: one may start another helper.
    std::vector<std::pair<ExitHandler, int>> ended;
    std::erase_if(running(), [&ended](Helper& helper) {
        int status = 0;
        if (helper.pid < 0) {
            status = kNotStarted;
        } else if (const pid_t reaped = waitpid(helper.pid, &status, WNOHANG); reaped == 0) {
            return false;
        } else if (reaped < 0) {
            status = 0; // reaped by someone else: nothing is known against it
        } else {
            // An exit with 3 gives 3, and an end by signal 9 gives 137.
            status = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
        }
        if (helper.onExit) ended.emplace_back(std::move(helper.onExit), status);
        return true;
    });
    for (auto& [onExit, status] : ended) onExit(status);
}

std::string ProcessLauncher::describeStatus(int status) {
    if (status == kNotStarted) return "could not be started";
    if (status > 128) return "was ended by signal " + std::to_string(status - 128);
    return "exited with status " + std::to_string(status);
}

} // namespace host
