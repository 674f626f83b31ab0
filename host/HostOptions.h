#pragma once
// The command line of the `velune` executable.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {

// A save command runs instead of the game (see SaveCommands.h).
enum class SaveCommand { kNone, kExport, kImport, kListBackups, kRestoreBackup };

struct HostOptions {
    bool showHelp = false;
    bool showVersion = false;
    bool headless = false;
    bool verbose = false;     // information lines on standard error, not only in host.log
    bool showRedraws = false; // window: tint the places each frame draws again
    bool reducedMotion = false; // fades instead of slides and hops, unless the notebook says otherwise
    std::string scriptPath;   // headless: empty reads standard input
    std::string writableDir;  // empty: the default ($XDG_DATA_HOME/velune)
    std::string dataDir;      // empty: $VELUNE_DATA_DIR, else data/ beside the executable
    std::string language;     // empty: the desktop's language; else ja, en or zh-Hans
    std::optional<std::uint32_t> seed;
    // The window's size when no place is known (no saved one, no display's
    // usable area); --window-size sets it and wins over both.
    int windowWidth = 450;
    int windowHeight = 800;
    bool windowSizeGiven = false;
    SaveCommand saveCommand = SaveCommand::kNone;
    std::string saveCommandArgument; // the file, or the backup's name
};

struct ParsedOptions {
    std::optional<HostOptions> options; // empty on an error
    std::string error;                  // one line, for standard error
};

ParsedOptions parseHostOptions(const std::vector<std::string>& arguments);

// The text of `velune --help`.
std::string hostUsage();

} // namespace host
