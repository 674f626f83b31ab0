/*
 * Keeps rolling copies of a store in the backups folder, lists them, and turns a backup's name
 * into its path. The keep calls meet in keepWith, which checks the text, reads the folder, picks a
 * free name, lets a callback put the file there, and only then removes what is past the limits.
 * Order and age come from the file names alone. The one state carried between calls is the newest
 * backup's name and text. Callers hold the writable directory's lock, since temporary files found
 * here are deleted as leftovers.
 */
#include "host/SaveBackups.h"

#include "host/StoredGame.h"

#include "engine/base/FileIO.h"
#include "engine/base/Log.h"
#include "engine/base/SettingsStore.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <set>

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "store-";
constexpr std::string_view kSuffix = ".store";
constexpr std::int64_t kDay = 24 * 60 * 60;

// Empty text fails, so a name with a bare trailing dash does not parse.
bool digits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "store-YYYYMMDD-HHMMSS[-N].store" to its time and sequence number.
bool parseName(std::string_view name, std::int64_t& time, int& sequence) {
    if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return false;
    // The prefix holds no dot and the suffix starts with one, so the two cannot overlap and this
    // length never wraps below zero.
    std::string_view stamp = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
    sequence = 1;
    if (stamp.size() > 15) {
        // At most 20 characters leaves up to four digits after the second dash, so std::stoi
        // cannot overflow. "20261224-021530-2" gives sequence 2; without a number the sequence
        // stays 1.
        if (stamp[15] != '-' || !digits(stamp.substr(16)) || stamp.size() > 20) return false;
        sequence = std::stoi(std::string(stamp.substr(16)));
        stamp = stamp.substr(0, 15);
    }
    // Eight digits, a dash and six digits: checked before the conversions below, so that none of
    // them can throw.
    if (stamp.size() != 15 || stamp[8] != '-' || !digits(stamp.substr(0, 8)) || !digits(stamp.substr(9))) return false;
    std::tm tm{};
    tm.tm_year = std::stoi(std::string(stamp.substr(0, 4))) - 1900;
    tm.tm_mon = std::stoi(std::string(stamp.substr(4, 2))) - 1;
    tm.tm_mday = std::stoi(std::string(stamp.substr(6, 2)));
    tm.tm_hour = std::stoi(std::string(stamp.substr(9, 2)));
    tm.tm_min = std::stoi(std::string(stamp.substr(11, 2)));
    tm.tm_sec = std::stoi(std::string(stamp.substr(13, 2)));
    // The fields are UTC, hence timegm and not mktime, which would apply the local time zone.
    time = static_cast<std::int64_t>(::timegm(&tm));
    return time >= 0;
}

// Rounds down for times before 1970 too: -1 gives day -1, where plain division would give 0 and
// merge two days.
std::int64_t dayOf(std::int64_t time) { return time >= 0 ? time / kDay : (time - kDay + 1) / kDay; }

} // namespace

// Those dated after now (taken while the clock was ahead) go last.
void SaveBackups::sortNewestFirst(std::vector<Named>& backups, std::int64_t nowUtc) {
    std::sort(backups.begin(), backups.end(), [nowUtc](const Named& a, const Named& b) {
        const bool aAhead = a.time > nowUtc, bAhead = b.time > nowUtc;
        // When only one of the two is ahead of the clock, the other goes first. Within each group
        // the later time wins, then the higher sequence.
        if (aAhead != bAhead) return bAhead;
        return a.time != b.time ? a.time > b.time : a.sequence > b.sequence;
    });
}

SaveBackups::SaveBackups(std::string writableDir) : folder_(std::move(writableDir) + "backups/") {}

// A write killed half-way leaves its temporary file ("store-....tmp"). Only
// one game or save command at a time works on the folder (the writable
// directory's lock), so any such file is a leftover.
SaveBackups::Listing SaveBackups::read(std::int64_t nowUtc) const {
    Listing found;
    std::error_code ec;
    fs::directory_iterator it(folder_, ec);
    // A folder that cannot be opened gives an empty listing, and keepWith then tries to create it.
    found.folderExists = !ec;
    for (fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        Named n{it->path().filename().string(), 0, 0, false};
        std::error_code typeError;
        // The listing's own file types (no look at each file, where the file
        // system gives them), links not followed.
        n.regular = !it->is_symlink(typeError) && it->is_regular_file(typeError);
        // Entries that are not regular files are listed as well; keepWith drops them and list
        // reports them.
        if (parseName(n.name, n.time, n.sequence)) {
            found.backups.push_back(n);
        } else if (n.regular && n.name.starts_with(kPrefix) && n.name.ends_with(".tmp")) {
            found.leftovers.push_back(n.name);
        }
    }
    sortNewestFirst(found.backups, nowUtc);
    return found;
}

std::optional<std::string> SaveBackups::keep(const std::string& storePath, std::int64_t nowUtc) {
    std::string error;
    const auto text = readStoreText(storePath, error);
    if (!text) return ""; // nothing to keep
    return keepText(*text, nowUtc);
}

bool SaveBackups::isNewestBackup(const std::string& name, const std::string& text) {
    // The file is read only when the remembered name is not the one asked for. One that cannot be
    // read counts as different, so a new backup is made.
    if (!newest_ || newest_->name != name) {
        auto held = engine::readTextFile(folder_ + name);
        if (!held) return false;
        newest_ = Known{name, std::move(*held)};
    }
    return newest_->text == text;
}

std::optional<std::string> SaveBackups::keepText(const std::string& storeText, std::int64_t nowUtc) {
    return keepWith(storeText, nowUtc, [&storeText](const std::string& path) {
        return engine::writeFileAtomically(path, storeText, engine::Flush::kContentOnly);
    });
}

std::optional<std::string> SaveBackups::keepStore(const engine::SettingsStore& store, std::int64_t nowUtc) {
    const std::string& text = store.fileText();
    return keepWith(text, nowUtc, [&store, &text](const std::string& path) {
        const auto& stamp = store.fileStamp();
        std::string error;
        if (stamp && engine::linkFile(store.filePath(), path, error) == engine::LinkResult::kLinked) {
            // The stamp is taken through the new name, so it describes the file that was really
            // linked, even if the store's path was replaced in the meantime.
            if (engine::stampOf(path) == stamp) return true;
            std::error_code ec;
            // Removes only the second name; the store's own file stays.
            fs::remove(path, ec); // a file rewritten since the store wrote it: its text is what counts
        }
        return engine::writeFileAtomically(path, text, engine::Flush::kContentOnly);
    });
}

std::optional<std::string> SaveBackups::keepWith(const std::string& storeText, std::int64_t nowUtc, const Take& take) {
    const auto game = storedGameOfText(storeText);
    if (!game || !problemOfSavedGame(*game).empty()) return ""; // nothing good to keep
    Listing folder = read(nowUtc);
    auto& backups = folder.backups;
    // Dropped before the comparison and the pruning, so a link or folder with a backup's name is
    // neither read nor deleted.
    std::erase_if(backups, [](const Named& n) { return !n.regular; });
    if (!backups.empty() && isNewestBackup(backups.front().name, storeText)) return "";
    if (!folder.folderExists && !engine::makeDirectories(folder_)) {
        engine::logError("cannot keep a backup of the store: cannot create the folder " + folder_);
        return std::nullopt;
    }

    const std::string stamp = std::string(kPrefix) + engine::timestampForFileName(nowUtc);
    Named kept{stamp + std::string(kSuffix), nowUtc, 1, true};
    std::error_code ec;
    // symlink_status also sees a dangling link, so no existing entry's name is reused. A second
    // backup within one second gets "-2", the next "-3".
    while (fs::exists(fs::symlink_status(folder_ + kept.name, ec))) {
        kept.name = stamp + "-" + std::to_string(++kept.sequence) + std::string(kSuffix);
    }
    // Returning here, before any pruning, means a failed write costs no older backup.
    if (!take(folder_ + kept.name)) return std::nullopt; // logged
    newest_ = Known{kept.name, storeText};
    // The new backup has to be in the sorted list before prune, as it takes one of the recent
    // places.
    backups.push_back(kept);
    sortNewestFirst(backups, nowUtc);
    prune(backups, nowUtc);
    remove(folder.leftovers);
    return kept.name;
}

void SaveBackups::prune(const std::vector<Named>& newestFirst, std::int64_t nowUtc) const {
    std::vector<std::string> past;
    std::set<std::int64_t> daysSeen;
    for (std::size_t i = 0; i < newestFirst.size(); ++i) {
        const Named& b = newestFirst[i];
        const std::int64_t day = dayOf(b.time);
        const bool recent = i < static_cast<std::size_t>(kRecentKept);
        // Today counts as one of the days: with 7 kept, day 100 reaches back to day 94.
        const bool ofTheLastDays = b.time <= nowUtc && day > dayOf(nowUtc) - kDaysKept;
        // Evaluated for recent backups too, so they claim their day. With 12 taken today, the
        // first ten stay as recent and the other two go, as today is already claimed.
        const bool newestOfItsDay = ofTheLastDays && daysSeen.insert(day).second;
        if (!recent && !newestOfItsDay) past.push_back(b.name);
    }
    remove(past);
}

void SaveBackups::remove(const std::vector<std::string>& names) const {
    for (const auto& name : names) {
        // A failure is only logged and the loop goes on; a file that stays turns up in the next
        // read.
        std::error_code ec;
        if (!fs::remove(folder_ + name, ec)) {
            engine::logWarning("cannot remove " + folder_ + name + ": " + ec.message());
        }
    }
}

std::vector<SaveBackups::Entry> SaveBackups::list(std::int64_t nowUtc) const {
    std::vector<Entry> entries;
    for (const auto& b : read(nowUtc).backups) {
        Entry e{b.name, b.time, std::nullopt, ""};
        if (!b.regular) {
            e.problem = "not a regular file, left alone";
            entries.push_back(std::move(e));
            continue;
        }
        const auto game = readStoredGame(folder_ + b.name, e.problem);
        if (game) e.problem = problemOfSavedGame(*game);
        // A game that reads but does not load gets no summary, only its problem.
        if (game && e.problem.empty()) e.summary = summarizeSavedGame(*game);
        entries.push_back(std::move(e));
    }
    return entries;
}

std::string SaveBackups::pathOf(const std::string& name) const {
    std::int64_t time = 0;
    int sequence = 0;
    // The name may come straight from the command line, so it must have a backup's exact form
    // before it is joined to the folder.
    if (name.find('/') != std::string::npos || !parseName(name, time, sequence)) return "";
    std::error_code ec;
    if (fs::symlink_status(folder_ + name, ec).type() != fs::file_type::regular) return "";
    return folder_ + name;
}

} // namespace host
