#pragma once
// The command-line save commands: export the saved game to a portable file,
// import one, list the backups and restore one. They run instead of the
// game, never while a game is running on the same writable directory, and a
// refused command changes nothing.

#include <cstdint>
#include <ostream>
#include <string>

namespace host {

struct SaveCommandContext {
    std::string writableDir; // ends in '/'
    std::string launchDir;   // relative file names are taken from here
    std::int64_t nowUtc = 0;
    std::ostream& out;
    std::ostream& err;
};

int exportSave(const SaveCommandContext& c, const std::string& file);
int importSave(const SaveCommandContext& c, const std::string& file);
int listBackups(const SaveCommandContext& c);
int restoreBackup(const SaveCommandContext& c, const std::string& name);

} // namespace host
