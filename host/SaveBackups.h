#pragma once
// Rolling backups of the player's store in backups/ of the writable
// directory. Each time the game saves, the store it is about to replace is
// kept, if it holds a game that loads: the last 10, plus the newest of each
// of the last 7 days (UTC), at most 17 files of a few kilobytes. A damaged
// store is never kept, so it can never push a good backup out.
//
// A backup is named by the UTC time it was taken, "store-20261224-021530.store"
// ("-2", "-3" ... within one second); the names order the backups, but what
// a backup holds is only ever learnt by reading it. A backup dated after
// "now" was taken while the clock was set ahead: it counts as older than
// every other, so it can never push the recent ones out.

#include "model/SavedGame.h"

namespace engine {
class SettingsStore;
}

#include <cstdint>
#include <functional>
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
    // limits and the temporary files a killed write left. Returns the new
    // backup's name, empty when none was needed; nothing (after one log
    // line) when the store should have been kept and could not be.
    std::optional<std::string> keep(const std::string& storePath, std::int64_t nowUtc);
    // The same for the store's text as the game already holds it
    // (engine::SettingsStore::fileText), without reading the store. The
    // backup is flushed to the disk whole, its name with the store's save
    // that follows (engine::Flush::kContentOnly).
    std::optional<std::string> keepText(const std::string& storeText, std::int64_t nowUtc);
    // The autosave's backup of the open store, just before it is saved: the
    // store's file itself becomes the backup, given a second name in backups/
    // (engine::linkFile). Nothing is written or flushed: the bytes are on the
    // disk since the save that wrote them, and the store is only ever
    // replaced, never written in place, so the backup keeps them when the
    // save renames a new file over the store's name. A power cut leaves the
    // backup's name or none, never a torn file. Where the file cannot be
    // linked (backups/ on another file system than the file a linked store
    // names, a file system without hard links) or no longer holds the text
    // the store read or wrote (its stamp changed), the text is written as
    // keepText writes it.
    std::optional<std::string> keepStore(const engine::SettingsStore& store, std::int64_t nowUtc);

    struct Entry {
        std::string name;
        std::int64_t time = 0;                   // UTC seconds, from the name
        std::optional<SavedGameSummary> summary; // none when the file does not load
        std::string problem;                     // why it does not
    };
    // Newest first (those dated after nowUtc last), including entries with a
    // backup's name that are not regular files: listed as such, never read.
    std::vector<Entry> list(std::int64_t nowUtc) const;

    // The path of the backup called `name`; empty for anything that is not
    // the name of one of them (a path, "..", another file, a link).
    std::string pathOf(const std::string& name) const;

    const std::string& folder() const { return folder_; }

private:
    struct Named {
        std::string name;
        std::int64_t time;
        int sequence;
        bool regular; // anything else is left alone
    };
    struct Listing {
        bool folderExists = false;
        std::vector<Named> backups;          // newest first
        std::vector<std::string> leftovers; // temporary files of killed writes
    };
    // Puts storeText at the path it is given; false after one log line.
    using Take = std::function<bool(const std::string& path)>;
    std::optional<std::string> keepWith(const std::string& storeText, std::int64_t nowUtc, const Take& take);
    bool isNewestBackup(const std::string& name, const std::string& text);
    static void sortNewestFirst(std::vector<Named>& backups, std::int64_t nowUtc);
    // One look at the folder.
    Listing read(std::int64_t nowUtc) const;
    void prune(const std::vector<Named>& newestFirst, std::int64_t nowUtc) const;
    void remove(const std::vector<std::string>& names) const;

    std::string folder_;
    // The newest backup this object wrote or read, so that the next save
    // compares with it without reading it back.
    struct Known {
        std::string name;
        std::string text;
    };
    std::optional<Known> newest_;
};

} // namespace host
