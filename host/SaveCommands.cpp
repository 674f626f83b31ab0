/*
 * Carries out the command-line save commands on the store in the writable directory, returning 0
 * when done and 1 when refused. Each holds the directory's lock while it works on the files.
 * Import and restore read and check their source first, then share install, which keeps the
 * present game before it writes the new one. Results go to the context's out stream and refusals
 * to err.
 */
#include "host/SaveCommands.h"

#include "host/HostSetup.h"
#include "host/SaveBackups.h"
#include "host/StoredGame.h"
#include "host/WritableDirLock.h"

#include "common/Common.h"
#include "model/SaveExport.h"

#include "engine/base/FileIO.h"
#include "engine/base/SettingsStore.h"

#include <ctime>
#include <filesystem>

namespace host {
namespace {

namespace fs = std::filesystem;

// An export file's size bound: a save is a few kilobytes.
constexpr std::uintmax_t kMaxExportBytes = 16u << 20;

std::string storePathOf(const SaveCommandContext& c) { return c.writableDir + kStoreFileName; }

// Returns the exit code, so a caller can report and leave in one statement.
int refuse(const SaveCommandContext& c, const std::string& message) {
    c.err << "velune: " << message << "\n";
    return 1;
}

// Creates the writable directory if need be, so an import also works where no game has run. The
// caller keeps the result in a local until the command ends; when it is empty, the reason has
// already been printed.
std::optional<WritableDirLock> lockFor(const SaveCommandContext& c) {
    std::string error;
    if (!engine::makeDirectories(c.writableDir)) {
        refuse(c, "cannot create the writable directory " + c.writableDir);
        return std::nullopt;
    }
    auto lock = WritableDirLock::acquire(c.writableDir, error);
    if (!lock) refuse(c, error + "; nothing was changed");
    return lock;
}

// A game this version cannot load (a newer version's, a damaged one) never
// becomes a backup, so that it cannot push a good one out; an install keeps
// a copy of its store beside it instead. The copy's name, empty when the
// store holds no such game; nothing when it cannot be written.
std::optional<std::string> keepUnloadableGameAside(const SaveCommandContext& c) {
    std::string error;
    const auto game = readStoredGame(storePathOf(c), error);
    // Empty also when the game loads: SaveBackups::keep, called before this in install, has dealt
    // with that one.
    if (!game || !game->v1 || game->v1->empty() || problemOfSavedGame(*game).empty()) return "";
    // Read again as text, so the copy holds what the file holds and not a game rebuilt from its
    // parsed form.
    const auto text = engine::readTextFile(storePathOf(c));
    if (!text) return std::nullopt;
    const std::string stem = storePathOf(c) + ".replaced-" + engine::timestampForFileName(c.nowUtc);
    std::string aside = engine::writeToUnusedName(stem, "", *text, error);
    // An empty name from the write means failure, but from this function it means nothing to keep,
    // so it is turned into nullopt.
    if (aside.empty()) return std::nullopt;
    return aside;
}

// Puts the game into the store for the next start, keeping every other
// setting; the store being replaced becomes a backup first.
int install(const SaveCommandContext& c, const SavedGame& game, const std::string& from) {
    SaveBackups backups(c.writableDir);
    // Both copies are made before the store is opened, so a refusal at either leaves the store as
    // it was. An empty name is no failure: there was nothing new to keep.
    const auto kept = backups.keep(storePathOf(c), c.nowUtc);
    if (!kept) return refuse(c, "the game it would replace cannot be kept as a backup; nothing was changed");
    const auto keptAside = keepUnloadableGameAside(c);
    if (!keptAside) return refuse(c, "the game it would replace cannot be kept aside; nothing was changed");
    auto& store = engine::SettingsStore::instance();
    store.open(storePathOf(c)); // a damaged store is kept aside by the store itself
    bool written = false;
    {
        // Both buffers land on the disk together, as the game's own save does.
        engine::SettingsStore::Batch both(store);
        // The game passed in must have this buffer, as it is dereferenced here; only the second
        // one is optional.
        store.setData(Common::getKeySaveData(), *game.v1);
        if (game.v2) {
            store.setData(Common::getKeySaveDataV2(), *game.v2);
        } else {
            // Otherwise the replaced game's second buffer would stay in the store beside the new
            // game's first one.
            store.remove(Common::getKeySaveDataV2());
        }
        written = both.commit();
    }
    // The store is a shared instance, so it is reset whether or not the write succeeded.
    store.reset();
    // Does not say that nothing was changed, since a backup may have been made by now.
    if (!written) return refuse(c, "could not write the store " + storePathOf(c));
    c.out << "installed the game from " << from << " for the next start";
    // Neither name is set when the store held no game, or one equal to the newest backup; the
    // message then ends after "next start".
    if (!kept->empty()) c.out << "; the game it replaces is kept as the backup " << *kept;
    if (!keptAside->empty()) c.out << "; the game it replaces does not load here and is kept as " << *keptAside;
    c.out << "\n";
    return 0;
}

std::string utcText(std::int64_t time) {
    const std::time_t t = static_cast<std::time_t>(time);
    std::tm tm{};
    ::gmtime_r(&t, &tm);
    // The text takes 23 characters and its terminator for a four-digit year, which is what backup
    // names carry.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &tm);
    return text;
}

} // namespace

int exportSave(const SaveCommandContext& c, const std::string& file) {
    const auto lock = lockFor(c);
    if (!lock) return 1;
    std::string error;
    const auto game = readStoredGame(storePathOf(c), error);
    if (!game) return refuse(c, "nothing to export: " + error);
    // Reading the store does not prove that its game loads, so this is checked apart, and a
    // damaged game is not exported.
    if (const auto problem = problemOfSavedGame(*game); !problem.empty()) {
        return refuse(c, "nothing to export: the saved game does not load (" + problem + ")");
    }
    const std::string target = absoluteFrom(c.launchDir, file);
    if (!engine::writeOutputFile(target, writeSaveExport(*game))) {
        return refuse(c, "nothing was exported to " + target + " (see the log line above)");
    }
    c.out << "exported the saved game to " << target << "\n";
    return 0;
}

int importSave(const SaveCommandContext& c, const std::string& file) {
    const auto lock = lockFor(c);
    if (!lock) return 1;
    const std::string source = absoluteFrom(c.launchDir, file);
    std::error_code ec;
    const auto status = fs::status(source, ec);
    // A missing file may show as an error or only in the status, so both are tested and the
    // message covers each.
    if (ec || !fs::exists(status)) {
        return refuse(c, "cannot read " + source + ": " + (ec ? ec.message() : "there is no such file") +
                             "; nothing was changed");
    }
    // Checked before the file is read whole into memory; the bound is 16,777,216 bytes. If the
    // size cannot be had, file_size returns the largest value, so that is refused too.
    if (!fs::is_regular_file(status) || fs::file_size(source, ec) > kMaxExportBytes) {
        return refuse(c, source + " is not a save export; nothing was changed");
    }
    const auto text = engine::readTextFile(source);
    std::string error;
    // With no text there is no game either, and the refusal below picks its reason by which of the
    // two failed.
    const auto game = text ? readSaveExport(*text, error) : std::nullopt;
    if (!game) return refuse(c, source + " cannot be imported: " + (text ? error : "it cannot be read") +
                                    "; nothing was changed");
    return install(c, *game, source);
}

int listBackups(const SaveCommandContext& c) {
    const SaveBackups backups(c.writableDir);
    std::error_code ec;
    // Tested before lockFor, which would create the directory: listing backups where there are
    // none leaves nothing behind.
    if (!fs::is_directory(c.writableDir, ec)) {
        c.out << "no backups in " << backups.folder() << "\n";
        return 0;
    }
    // Not while a game may be writing them.
    const auto lock = lockFor(c);
    if (!lock) return 1;
    const auto entries = backups.list(c.nowUtc);
    if (entries.empty()) c.out << "no backups in " << backups.folder() << "\n";
    for (const auto& e : entries) {
        c.out << e.name << "  " << utcText(e.time) << "  ";
        // No summary means the entry was not a regular file, could not be read or does not load;
        // its problem says which.
        if (e.summary) {
            c.out << e.summary->balance << " hairballs, " << e.summary->unlockedCats
                  << (e.summary->unlockedCats == 1 ? " cat\n" : " cats\n");
        } else {
            c.out << "damaged: " << e.problem << "\n";
        }
    }
    return 0;
}

int restoreBackup(const SaveCommandContext& c, const std::string& name) {
    const auto lock = lockFor(c);
    if (!lock) return 1;
    const SaveBackups backups(c.writableDir);
    const std::string path = backups.pathOf(name);
    if (path.empty()) return refuse(c, "\"" + name + "\" is not the name of a backup (see --list-backups)");
    std::string error;
    const auto game = readStoredGame(path, error);
    if (!game) return refuse(c, "cannot restore " + name + ": " + error + "; nothing was changed");
    if (const auto problem = problemOfSavedGame(*game); !problem.empty()) {
        return refuse(c, "cannot restore " + name + ": it does not load (" + problem + "); nothing was changed");
    }
    // The game is in memory by now, so it does no harm if the backup that install makes pushes
    // this very file past the limits.
    return install(c, *game, "the backup " + name);
}

} // namespace host
