// velune-autoplay: plays the game to its end and reports how it went. See
// `velune-autoplay --help`.

#include "AutoPlayOptions.h"
#include "AutoPlayRun.h"

#include "host/HostLogRouting.h"
#include "host/HostSetup.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    const auto parsed = autoplay::parseAutoPlayOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::cerr << "velune-autoplay: " << parsed.error << "\n";
        return 2;
    }
    if (parsed.options->showHelp) {
        std::cout << autoplay::autoPlayUsage();
        return 0;
    }
    std::error_code error;
    const std::string launchDir = std::filesystem::current_path(error).string();
    const std::string outDir = host::absoluteFrom(launchDir, parsed.options->outDir);
    std::filesystem::create_directories(outDir, error);
    // Warnings and errors on standard error, everything in the report's host.log.
    host::routeLogLines(outDir + "/host.log", false);
    const autoplay::AutoPlayOutcome outcome = autoplay::runAutoPlay(*parsed.options, launchDir, std::cerr);
    if (outcome.exitCode == 0) {
        std::cout << "velune-autoplay: " << outcome.summary.daysPlayed << " game days in " << outcome.summary.wallSeconds
                  << " s; the report is in " << outDir << "\n";
    }
    return outcome.exitCode;
}
