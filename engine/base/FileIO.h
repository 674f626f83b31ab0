#pragma once
// Plain file access by real path. The search-path lookup of game content is
// in FileUtils; this is what it and the settings store stand on.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The largest file the engine reads in one piece (content, saves, the store).
inline constexpr long long kMaxReadFileBytes = 64LL * 1024 * 1024;

// The whole of a regular file. Anything else (missing, a directory, a FIFO,
// a device, larger than kMaxReadFileBytes, a read error) is one log line
// naming the path and why, and nothing; these never throw.
std::optional<std::string> readTextFile(const std::string& path);
std::optional<std::vector<std::uint8_t>> readBinaryFile(const std::string& path);

// Replaces the file at path with data: writes a new temporary file beside it,
// flushes it to the disk, then renames it over path. Readers see the old file
// or the new one, never a torn mix. The temporary file is always created
// afresh ("path.tmp", or "path.<token>.tmp" when that name is taken), so
// nothing planted at its name (a FIFO, a link, a hard link to another file)
// is opened, written or waited on. Logs and returns false on failure: the
// old file stays and the temporary file is removed.
//
// `flush` says what a power cut right after the call can take:
// kContentAndName flushes the file and then its folder, so the new file
// stays under its name; kContentOnly flushes only the file, so the name is
// the new file whole or the old one, and the new name reaches the disk with
// the file system's next commit (seconds later, or with the next folder
// flush of any write after it). One flush fewer, for copies that a later
// flushed write follows (the backups taken before the store is saved).
enum class Flush { kContentAndName, kContentOnly };
bool writeFileAtomically(const std::string& path, std::string_view data, Flush flush = Flush::kContentAndName);

// An output the user named (a save export, a screenshot, a dump): written
// like writeFileAtomically, but only over nothing or a regular file. A
// device, a FIFO, a directory or a symbolic link at path is left as it is,
// refused with one log line; renaming over it would replace it. Every file a
// user names on a command line or in a script is written through this.
bool writeOutputFile(const std::string& path, std::string_view data);

// Appends text to the regular file at path (a log), creating it. Never
// waits on or writes through anything else standing there (a FIFO, a
// device, a link): false then, as on any failure, and nothing is logged (a
// log's own sink cannot log); the caller says so where it can.
bool appendToFile(const std::string& path, std::string_view text);

// Names "stem" + suffix, or "stem-2" + suffix, "stem-3" + suffix ... : the
// first that is free. Neither ever replaces an existing file, even one that
// appears between looking and writing. On failure both return an empty name
// and put the reason in `error` (the caller writes the log line).
// Moves the file or directory at path to such a name.
std::string moveToUnusedName(const std::string& path, const std::string& stem, const std::string& suffix,
                             std::string& error);
// Writes data to a new file of such a name and flushes it to the disk.
std::string writeToUnusedName(const std::string& stem, const std::string& suffix, std::string_view data,
                              std::string& error);

// Which file stands at a path, and which version of it: the file itself
// (device and inode, a symbolic link followed), its size and its last
// change of content. Two equal stamps are the same file, not rewritten in
// between (to the clock's grain: a rewrite of the same size within a few
// milliseconds can go unseen).
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    bool operator==(const FileStamp&) const = default;
};
// Nothing when nothing is there (or it cannot be looked at).
std::optional<FileStamp> stampOf(const std::string& path);

// Gives the file at `existing` (a symbolic link followed) a second name,
// `newName`, on the same file system: a hard link, so no byte is written and
// nothing needs flushing but the name. Both names are one file from then on:
// only ever link a file that is replaced, never written in place. kNameTaken
// when anything stands at newName (left as it is); kCannot when the file
// system will not (another file system, no hard links, not allowed, no such
// file), with the reason in `error`. Nothing is logged.
enum class LinkResult { kLinked, kNameTaken, kCannot };
LinkResult linkFile(const std::string& existing, const std::string& newName, std::string& error);

// Creates the directory and its parents; true when it exists afterwards.
bool makeDirectories(const std::string& path);

// "20261222-230347" (UTC) for names of kept-aside files.
std::string timestampForFileName(std::int64_t secondsSinceEpoch);

} // namespace engine
