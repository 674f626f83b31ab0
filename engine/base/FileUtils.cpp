/*
 * Turns content names into real paths and reads the files found there. The reading calls build on
 * one another: getValueMapFromFile and getDataFromFile both go through getStringFromFile, which
 * asks fullPathForFilename, so one search order applies to them all. Directories are stored with a
 * trailing slash, because paths are made by plain joining.
 */
#include "engine/base/FileUtils.h"

#include "engine/base/FileIO.h"
#include "engine/base/Log.h"

#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

// An empty path stays empty rather than turning into the root directory.
std::string withTrailingSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

bool isRegularFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

FileUtils& FileUtils::instance() {
    static FileUtils files;
    return files;
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    for (auto& p : paths) p = withTrailingSlash(std::move(p));
    searchPaths_ = std::move(paths);
}

std::string FileUtils::fullPathForFilename(std::string_view name) const {
    if (name.empty()) return {};
    if (name.front() == '/') {
        std::string path(name);
        return isRegularFile(path) ? path : std::string();
    }
    for (const auto& dir : searchPaths_) {
        // The first hit wins: with "mods" before "assets", "mods/a.png" hides "assets/a.png".
        std::string path = dir + std::string(name);
        if (isRegularFile(path)) return path;
    }
    return {};
}

std::optional<std::string> FileUtils::getStringFromFile(std::string_view name) const {
    const std::string path = fullPathForFilename(name);
    if (path.empty()) {
        logError("file not found in the search paths: " + std::string(name));
        return std::nullopt;
    }
    return readTextFile(path);  // says itself why a file cannot be read
}

std::optional<std::vector<std::uint8_t>> FileUtils::getDataFromFile(std::string_view name) const {
    auto text = getStringFromFile(name);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

PlistValue::Dict FileUtils::getValueMapFromFile(std::string_view name) const {
    const auto text = getStringFromFile(name);
    if (!text) return {};
    auto dict = parsePlistDictionary(*text, name);
    // A caller cannot tell a failed load from an empty dictionary.
    return dict ? std::move(*dict) : PlistValue::Dict{};
}

std::string FileUtils::defaultWritablePath() {
    // A relative XDG_DATA_HOME is passed over; without HOME the folder lands under the working
    // directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        return withTrailingSlash(xdg) + "velune/";
    }
    const char* home = std::getenv("HOME");
    return withTrailingSlash(home && *home ? home : ".") + ".local/share/velune/";
}

std::string FileUtils::writablePath() const {
    const std::string path = writablePath_.empty() ? defaultWritablePath() : writablePath_;
    // A failure is logged but the path is still returned, so the caller's own write has to handle
    // it.
    if (!makeDirectories(path)) logError("cannot create the writable directory " + path);
    return path;
}

// Setting an empty path brings the default back.
void FileUtils::setWritablePath(std::string path) { writablePath_ = withTrailingSlash(std::move(path)); }

} // namespace engine
