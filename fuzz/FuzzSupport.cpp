/*
 * Gives the fuzz targets their shared process state: a temporary folder for the current input, the
 * paths file reads search, and a fixed environment. One-time steps sit in function-local statics,
 * so a target can call them for every input and only the first call does the work. The folder is
 * made on the first call of scratchDir(), through which the other functions reach it.
 */
#include "FuzzTarget.h"

#include "model/GameTables.h"

#include "engine/base/Clock.h"
#include "engine/core/Director.h"
#include "engine/base/FileIO.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

#include <cstdlib>
#include <filesystem>

namespace fuzz {

std::string dataDir() {
    const char* fromEnvironment = std::getenv("VELUNE_DATA_DIR");
    // A variable set to an empty string counts as unset.
    return fromEnvironment && *fromEnvironment ? fromEnvironment : VELUNE_FUZZ_DATA_DIR;
}

namespace {

std::string makeScratchDir() {
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / "velune-fuzz-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so pattern must be a writable string and holds the
    // real path afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

void removeScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(scratchDir(), ignored);
}

} // namespace

const std::string& scratchDir() {
    static const std::string dir = makeScratchDir();
    // Registered once the name exists, so it runs before the name goes.
    static const bool removedAtExit = std::atexit(removeScratchDir) == 0;
    (void)removedAtExit;
    return dir;
}

void clearScratchDir() {
    std::error_code ignored;
    // With an error code a folder that cannot be opened gives an empty loop, not an exception. The
    // folder itself stays, since scratchDir() keeps returning its name.
    for (const auto& entry : std::filesystem::directory_iterator(scratchDir(), ignored)) {
        std::filesystem::remove_all(entry.path(), ignored);
    }
}

bool writeScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path path = scratchDir() + "/" + name;
    engine::makeDirectories(path.parent_path().string());
    return engine::writeFileAtomically(path.string(), std::string_view(reinterpret_cast<const char*>(data), size));
}

void searchOnce(Search search) {
    // The first call decides: a later call with another Search value changes nothing.
    static const bool set = [search] {
        if (search == Search::ShippedData) {
            engine::FileUtils::instance().setSearchPaths({dataDir() + "/"});
            return true;
        }
        std::vector<std::string> paths{scratchDir()};
        if (search == Search::ScratchThenShippedData) paths.push_back(dataDir() + "/..");
        engine::FileUtils::instance().setSearchPaths(paths);
        return true;
    }();
    (void)set;
}

void setUpGameTablesOnce() {
    static const bool built = (initCalcTable(), true);
    (void)built;
}

void setUpOnce() {
    static const bool done = [] {
        engine::setLogSink([](engine::LogLevel, std::string_view) {});
        // A fixed time and seed let the same input replay the same way.
        engine::Clock::useManual(1'766'448'000.0);
        engine::seedRandom(17);
        engine::Director::instance().setDesignResolutionSize(720, 1280);
        return true;
    }();
    (void)done;
}

} // namespace fuzz
