#pragma once
// The persistent key-value settings store: booleans, integers and byte blobs
// by key, each read with a default.
//
// The store lives in one text file in the writable directory. Every write
// replaces that file atomically (temporary file, flush, rename), so a crash
// in the middle of a write leaves the previous store intact. A store file
// that cannot be read is moved aside under a new name, never deleted, and the
// store starts empty; if it cannot be moved, the store stays in memory and
// saves nothing rather than replace it. A file that repeats a key is damaged
// too: a copy is kept aside and the last value of each key is used. Only a
// regular file is read. A store file that is a symbolic link to a regular
// file is followed: read and replaced where it points, the link left a link
// (any other link is unreadable, and kept aside as it is). Until open() is
// called the store is in memory only.
//
// Changes that belong together go into a Batch: the file is replaced once,
// when the outermost batch commits, so a launch does not rewrite it for
// every key and two values saved together land on the disk together.

#include "engine/base/FileIO.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class SettingsStore {
public:
    using Bytes = std::vector<std::uint8_t>;

    static SettingsStore& instance();

    // The values of a store file's text, bound to no file: for reading
    // stores (backups, another game's) that must never be moved or written.
    // Nothing when the text is not a whole store.
    static std::optional<SettingsStore> fromText(const std::string& text);

    // Binds the store to a file (through a link to one) and loads it.
    // Returns false when an existing file could not be read (it has been
    // kept aside, or left in place with saving off; the store is empty).
    bool open(const std::string& filePath);
    // Forgets the file and every value (tests, and switching stores).
    void reset();
    const std::string& filePath() const { return filePath_; }
    // Where the last unreadable or damaged file was kept, empty when none was.
    const std::string& keptAsidePath() const { return keptAsidePath_; }
    // The file's text as this store last read or wrote it: what the file
    // holds, since only this store writes it while it is open. Empty when no
    // file is bound, none exists yet, or it was unreadable. A backup of the
    // file is taken from it instead of reading the file again.
    const std::string& fileText() const { return fileText_; }
    // The stamp of the file that holds fileText(), taken when this store read
    // or wrote it; nothing when there is no such file or it changed while it
    // was read. A file still of this stamp still holds fileText().
    const std::optional<FileStamp>& fileStamp() const { return fileStamp_; }

    bool getBool(std::string_view key, bool defaultValue = false) const;
    int getInteger(std::string_view key, int defaultValue = 0) const;
    Bytes getData(std::string_view key, const Bytes& defaultValue = {}) const;
    bool hasKey(std::string_view key) const;

    // Each returns false (and logs) when the key is invalid or the file could
    // not be written; the value stays in memory either way. Inside a batch the
    // file is written by the batch's commit instead.
    bool setBool(std::string_view key, bool value);
    bool setInteger(std::string_view key, int value);
    bool setData(std::string_view key, const Bytes& value);
    bool remove(std::string_view key);

    // Changes made while a batch is open reach the file in one atomic write
    // when it commits (or goes out of scope). Batches nest: only the
    // outermost one writes.
    class Batch {
    public:
        explicit Batch(SettingsStore& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        // Ends the batch; the outermost one writes what changed. False (after
        // one log line) when the file could not be written: the values stay
        // in memory and the file keeps its previous content. Later calls
        // return the first result.
        bool commit();

    private:
        SettingsStore& store_;
        bool committed_ = false;
        bool result_ = true;
    };

    // How many times the file has been replaced (tests and measurements).
    std::uint64_t fileWriteCount() const { return fileWriteCount_; }

private:
    using Value = std::variant<bool, int, Bytes>;

    enum class LoadResult { kLoaded, kRepeatedKeys, kUnreadable };

    bool set(std::string_view key, Value value);
    bool persist();
    // Writes now, or leaves it to the open batch.
    bool persistOrDefer();
    LoadResult load(const std::string& text);
    std::string asideStem() const;
    void keepUnreadableFileAside();
    void keepDamagedCopyAside(const std::string& text);

    std::map<std::string, Value, std::less<>> values_;
    std::string filePath_;
    std::string keptAsidePath_;
    std::string fileText_;
    std::optional<FileStamp> fileStamp_;
    bool cannotSave_ = false;
    int openBatches_ = 0;
    bool changedInBatch_ = false;
    std::uint64_t fileWriteCount_ = 0;
};

} // namespace engine
