/*
 * Decides whether the player's GTK settings ask for less motion, by reading the GTK 3 file and
 * then the GTK 4 one. desktopPrefersReducedMotion() finds the files and passes each text to
 * gtkAnimationsSetting(), which parses it line by line. One file that turns animations off is
 * enough, even if the other turns them on.
 */
#include "host/DesktopMotionPreference.h"

#include "engine/base/FileIO.h"
#include "engine/base/Log.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string_view>

namespace host {
namespace {

constexpr std::string_view kGroup = "Settings";
constexpr std::string_view kKey = "gtk-enable-animations";
// A settings file is a few lines; anything far larger is not one to read at every start.
constexpr std::uintmax_t kMaxSettingsBytes = 256 * 1024;

// The result is a view into the argument and must not outlive it. Stripping \r lets files with
// Windows line ends parse.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    // Without this, text of blanks alone would make substr() throw.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// GLib's reading of a boolean.
std::optional<bool> booleanOf(std::string_view value) {
    if (value == "true" || value == "1") return true;
    if (value == "false" || value == "0") return false;
    return std::nullopt;
}

// An empty or relative XDG_CONFIG_HOME falls back to HOME; an empty result means neither gives an
// absolute path.
std::string configHome() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg == '/') return xdg;
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home != '/') return {};
    return std::string(home) + "/.config";
}

} // namespace

std::optional<bool> gtkAnimationsSetting(const std::string& text, const std::string& file) {
    std::istringstream lines(text);
    std::string line;
    std::optional<std::string> group;
    std::optional<std::string> value;  // the last one: GTK reads it when asked
    int number = 0;
    int valueLine = 0;
    const auto refuse = [&file](int at, const std::string& why) -> std::optional<bool> {
        engine::logWarning(file + ":" + std::to_string(at) + ": " + why +
                           "; the desktop's animation setting is not used");
        return std::nullopt;
    };
    while (std::getline(lines, line)) {
        ++number;
        const std::string_view content = trimmed(line);
        if (content.empty() || content.front() == '#') continue;
        if (content.front() == '[') {
            if (content.size() < 2 || content.back() != ']') return refuse(number, "a group line without its closing ]");
            // Copied, because content points into line, which the next getline() overwrites.
            group = std::string(content.substr(1, content.size() - 2));
            continue;
        }
        const auto equals = content.find('=');
        if (equals == std::string_view::npos || equals == 0) {
            return refuse(number, "a line that is neither a group, a key nor a comment");
        }
        if (!group) return refuse(number, "a key before the first group");
        // Other keys are passed over only after the checks above, so a malformed line in any group
        // still refuses the whole file.
        if (*group != kGroup || trimmed(content.substr(0, equals)) != kKey) continue;
        value = std::string(trimmed(content.substr(equals + 1)));
        valueLine = number;
    }
    if (!value) return std::nullopt;
    // Only the last value is judged: a line with "maybe" followed by one with "0" gives false,
    // without a warning.
    const std::optional<bool> setting = booleanOf(*value);
    if (!setting) return refuse(valueLine, std::string(kKey) + " is not true, false, 1 or 0");
    return setting;
}

bool desktopPrefersReducedMotion() {
    const std::string home = configHome();
    if (home.empty()) return false;
    for (const char* folder : {"/gtk-3.0/settings.ini", "/gtk-4.0/settings.ini"}) {
        const std::string path = home + folder;
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error)) continue;
        // On failure file_size() returns the largest possible value, so such a file is skipped as
        // well.
        if (std::filesystem::file_size(path, error) > kMaxSettingsBytes || error) {
            engine::logWarning(path + ": too large for GTK settings; the desktop's animation setting is not used");
            continue;
        }
        const auto text = engine::readTextFile(path);
        if (!text) continue;  // said why
        // An empty optional does not equal false, so a file that says nothing does not count as
        // animations off.
        if (gtkAnimationsSetting(*text, path) == false) return true;
    }
    return false;
}

} // namespace host
