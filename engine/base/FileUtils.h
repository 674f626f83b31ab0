#pragma once
// Game content by name: names are looked up in the search paths, in order;
// a name that is an absolute path is used as it is. Also the writable
// directory, where the player's data lives.

#include "engine/base/Plist.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils& instance();

    // Replaces the search paths as a whole.
    void setSearchPaths(std::vector<std::string> paths);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    // The real path of a content name, or empty when no search path holds it.
    std::string fullPathForFilename(std::string_view name) const;
    bool isFileExist(std::string_view name) const { return !fullPathForFilename(name).empty(); }

    // Whole-file reads; nothing (and one log line) when the file is missing
    // or unreadable.
    std::optional<std::string> getStringFromFile(std::string_view name) const;
    std::optional<std::vector<std::uint8_t>> getDataFromFile(std::string_view name) const;
    // A property list whose root is a dictionary; empty when missing or
    // malformed (logged).
    PlistValue::Dict getValueMapFromFile(std::string_view name) const;

    // The writable directory, ending in '/'. Defaults to
    // $XDG_DATA_HOME/velune, else ~/.local/share/velune; created on demand.
    std::string writablePath() const;
    void setWritablePath(std::string path);
    static std::string defaultWritablePath();

private:
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
};

} // namespace engine
