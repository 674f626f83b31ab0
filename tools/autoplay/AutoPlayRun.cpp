/*
 * Carries one automatic run from its options to an exit code. The output and scratch folders come
 * first, then the save goes into the scratch folder, and only then is the host set up on that
 * folder and the game launched. The player drives the launched game and fills the report inside
 * the outcome. At the end the game saves itself, and the report and the saved store are written to
 * the output folder, even when play stopped early.
 */
#include "AutoPlayRun.h"

#include "AutoPlayer.h"
#include "ScreenDriver.h"

#include "host/HeadlessGame.h"
#include "host/HostOptions.h"
#include "host/HostSetup.h"
#include "host/SaveCommands.h"
#include "host/ScratchDirectory.h"
#include "host/StoredGame.h"
#include "model/GameData.h"

#include "engine/base/Clock.h"
#include "engine/base/FileIO.h"
#include "engine/base/SettingsStore.h"

#include <chrono>
#include <cstdlib>
#include <sstream>

namespace autoplay {
namespace {

std::string contentFolder(const AutoPlayOptions& options) {
    if (!options.dataDir.empty()) return options.dataDir;
    if (const char* fromEnvironment = std::getenv("VELUNE_DATA_DIR")) return fromEnvironment;
    return VELUNE_AUTOPLAY_DATA_DIR;
}

// The host's own setup, from the command line a headless run would have.
bool setUpHost(const AutoPlayOptions& options, const std::string& writableDir, const std::string& launchDir,
               std::ostream& err) {
    // The host parser takes text, so the seed is turned back into digits. A relative content
    // folder is resolved against the launch folder first.
    const auto parsed = host::parseHostOptions({"--headless", "--data-dir", host::absoluteFrom(launchDir, contentFolder(options)),
                                                "--writable-dir", writableDir, "--seed", std::to_string(options.seed),
                                                "--language", options.language});
    if (!parsed.options) {
        err << "velune-autoplay: " << parsed.error << "\n";
        return false;
    }
    host::HostPaths paths;
    // The setup is applied only when the paths were resolved, since it takes them as input.
    return host::resolveHostPaths(*parsed.options, paths) && host::applyHostSetup(*parsed.options, paths);
}

bool copyFile(const std::string& from, const std::string& to) {
    // The source is read whole before the target is opened, so an unreadable source leaves the
    // target untouched.
    const auto bytes = engine::readBinaryFile(from);
    return bytes && engine::writeOutputFile(to, std::string_view(reinterpret_cast<const char*>(bytes->data()),
                                                                  bytes->size()));
}

// A settings store (such as the one a run leaves in its folder) is played
// as it is; anything else must be an export, which is checked and imported.
bool installSave(const std::string& save, const std::string& writableDir, const std::string& launchDir,
                 std::ostream& err) {
    std::string notAStore;
    // Failing to read it as a store is no error here, so that message is dropped and the import is
    // tried. The file name is joined without a separator, so `writableDir` has to end with one.
    if (host::readStoredGame(save, notAStore)) return copyFile(save, writableDir + host::kStoreFileName);
    // The import's ordinary output is collected here and dropped; its errors still reach `err`.
    std::ostringstream quiet;
    const host::SaveCommandContext context{writableDir, launchDir, engine::Clock::nowSeconds(), quiet, err};
    return host::importSave(context, save) == 0;
}

} // namespace

AutoPlayOutcome runAutoPlay(const AutoPlayOptions& options, const std::string& launchDir, std::ostream& err) {
    // Taken before any setup, so the wall time reported covers launching as well as playing.
    const auto wallStart = std::chrono::steady_clock::now();
    AutoPlayOutcome outcome;
    const std::string outDir = host::absoluteFrom(launchDir, options.outDir);
    const std::string shotsDir = outDir + "/shots";
    if (!engine::makeDirectories(options.screenshots ? shotsDir : outDir)) {
        err << "velune-autoplay: cannot make the folder " << outDir << "\n";
        outcome.exitCode = 1;
        return outcome;
    }
    host::ScratchDirectory scratch = host::ScratchDirectory::create();
    // An empty path is how a failed creation shows.
    if (scratch.path().empty()) {
        err << "velune-autoplay: cannot make a temporary writable folder\n";
        outcome.exitCode = 1;
        return outcome;
    }
    if (!options.save.empty() && !installSave(host::absoluteFrom(launchDir, options.save), scratch.path(), launchDir, err)) {
        outcome.exitCode = 1;
        return outcome;
    }
    if (!setUpHost(options, scratch.path(), launchDir, err)) {
        outcome.exitCode = 1;
        return outcome;
    }

    // Declared after `scratch`, so it is destroyed before the folder object is.
    host::HeadlessGame game(scratch.path(), launchDir);
    if (!game.launch()) {
        err << "velune-autoplay: the game did not start (see the log lines above)\n";
        outcome.exitCode = 1;
        return outcome;
    }
    ScreenDriver screen(game.target());
    // The player keeps references to the screen and to the report, so both must outlive it. An
    // empty shots folder turns its milestone screenshots off.
    AutoPlayer player(screen, outcome.report, {options.days, options.checkInsPerDay, options.playSeconds,
                                               options.screenshots ? shotsDir : std::string()});
    bool played = screen.advance(2.0);
    if (played && !options.startBalance.empty()) {
        // Set before play() begins, so balance marks this amount already meets are noted at the
        // start of day 0.
        getGameData().currentHoldProduction.fromString(options.startBalance);
        played = screen.advance(1.0);
        if (played && options.screenshots) player.takeScreens("start-" + options.startBalance);
    }
    // A failed step above skips the play, but the summary and report are still written.
    played = played && player.play();
    game.session().enterBackground();  // the game saves itself

    RunSummary& summary = outcome.summary;
    summary.language = options.language;
    summary.start = options.save.empty() ? "a new game" : "the save " + options.save;
    summary.daysPlanned = options.days;
    summary.checkInsPerDay = options.checkInsPerDay;
    summary.playSecondsPerCheckIn = options.playSeconds;
    summary.seed = options.seed;
    summary.daysPlayed = player.daysPlayed();
    summary.everythingBought = player.isEverythingBought();
    summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    // The store is copied only after the report was written; either failure makes this false.
    const bool written = outcome.report.write(outDir, summary) &&
                         copyFile(scratch.path() + host::kStoreFileName, outDir + "/" + host::kStoreFileName);
    // The scratch folder goes with this run: the game saves nothing more into it.
    engine::SettingsStore::instance().reset();
    // A failed script line outranks a failed write: with both, the code is 2.
    outcome.exitCode = !played ? 2 : written ? 0 : 1;
    return outcome;
}

} // namespace autoplay
