#pragma once
// Plain file access by real path. The search-path lookup of game content is
// in FileUtils; this is what it and the settings store stand on.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::optional<std::string> readTextFile(const std::string& path);
std::optional<std::vector<std::uint8_t>> readBinaryFile(const std::string& path);

// Replaces the file at path with data: writes "path.tmp", flushes it to the
// disk, then renames it over path. Readers see the old file or the new one,
// never a torn mix. Logs and returns false on failure (the old file stays).
bool writeFileAtomically(const std::string& path, std::string_view data);

// Creates the directory and its parents; true when it exists afterwards.
bool makeDirectories(const std::string& path);

// "20261222-230347" (UTC) for names of kept-aside files.
std::string timestampForFileName(std::int64_t secondsSinceEpoch);

} // namespace engine
