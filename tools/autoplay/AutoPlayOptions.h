#pragma once
// The command line of velune-autoplay.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace autoplay {

struct AutoPlayOptions {
    int days = 10;
    int checkInsPerDay = 6;
    double playSeconds = 120.0;
    std::uint32_t seed = 1;
    std::string language = "en";
    std::string outDir = "autoplay";
    std::string save;          // empty: a new game
    std::string startBalance;  // decimal digits; empty: what the game has
    std::string dataDir;       // empty: $VELUNE_DATA_DIR, else the build's content
    bool screenshots = true;
    bool showHelp = false;
};

struct ParsedAutoPlayOptions {
    std::optional<AutoPlayOptions> options;  // empty on an error
    std::string error;                       // one line
};

ParsedAutoPlayOptions parseAutoPlayOptions(const std::vector<std::string>& arguments);

std::string autoPlayUsage();

} // namespace autoplay
