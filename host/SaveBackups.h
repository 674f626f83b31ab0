#pragma once
// Rolling backups of the player's store in backups/ of the writable
// directory. Each time the game saves, the store it is about to replace is
// kept, if it holds a game that loads: the last 10, plus the newest of each
// of the last 7 days (UTC), at most 17 files of a few kilobytes. A damaged
// store is never kept, so it can never push a good backup out.
//
// A backup is named by the UTC time it was taken, "store-20261224-021530.store"
// ("-2", "-3" ... within one second); the names order the backups, but what
// a backup holds is only ever learnt by reading it.

#include "model/SavedGame.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {

class SaveBackups {
public:
    static constexpr int kRecentKept = 10;
    static constexpr int kDaysKept = 7;

    explicit SaveBackups(std::string writableDir);

    // Copies the store at `storePath` into a new backup when it loads and
    // differs from the newest backup, then removes the backups past the
    // limits. Returns the new backup's name, empty when none was written.
    std::string keep(const std::string& storePath, std::int64_t nowUtc);

    struct Entry {
        std::string name;
        std::int64_t time = 0;                   // UTC seconds, from the name
        std::optional<SavedGameSummary> summary; // none when the file does not load
        std::string problem;                     // why it does not
    };
    // Newest first.
    std::vector<Entry> list() const;

    // The path of the backup called `name`; empty for anything that is not
    // the name of one of them (a path, "..", another file).
    std::string pathOf(const std::string& name) const;

    const std::string& folder() const { return folder_; }

private:
    struct Named {
        std::string name;
        std::int64_t time;
        int sequence;
    };
    std::vector<Named> backupsNewestFirst() const;
    void prune(std::int64_t nowUtc) const;

    std::string folder_;
};

} // namespace host
