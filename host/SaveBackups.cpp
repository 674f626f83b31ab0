/*
 * Treats the backup folder itself as the record: no index is held, and keep(), prune() and list()
 * scan the directory again and read time and sequence back out of the file names. keep() checks
 * that the store loads and differs from the newest copy, writes a new one and then calls prune(),
 * so the new file already counts when the limits are applied. Files whose names do not parse are
 * skipped by the scan, so they are neither listed nor removed.
 */
#include "host/SaveBackups.h"

#include "host/StoredGame.h"

#include "engine/base/FileIO.h"
#include "engine/base/Log.h"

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

bool digits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "store-YYYYMMDD-HHMMSS[-N].store" to its time and sequence number.
bool parseName(std::string_view name, std::int64_t& time, int& sequence) {
    if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return false;
    std::string_view stamp = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
    sequence = 1;
    if (stamp.size() > 15) {
        // At most four digits may follow the second dash (16 + 4 = 20), which keeps std::stoi
        // below from overflowing.
        if (stamp[15] != '-' || !digits(stamp.substr(16)) || stamp.size() > 20) return false;
        sequence = std::stoi(std::string(stamp.substr(16)));
        stamp = stamp.substr(0, 15);
    }
    // Exact positions and digits are checked first, so the std::stoi calls below cannot throw.
    if (stamp.size() != 15 || stamp[8] != '-' || !digits(stamp.substr(0, 8)) || !digits(stamp.substr(9))) return false;
    std::tm tm{};
    tm.tm_year = std::stoi(std::string(stamp.substr(0, 4))) - 1900;
    tm.tm_mon = std::stoi(std::string(stamp.substr(4, 2))) - 1;
    tm.tm_mday = std::stoi(std::string(stamp.substr(6, 2)));
    tm.tm_hour = std::stoi(std::string(stamp.substr(9, 2)));
    tm.tm_min = std::stoi(std::string(stamp.substr(11, 2)));
    tm.tm_sec = std::stoi(std::string(stamp.substr(13, 2)));
    time = static_cast<std::int64_t>(::timegm(&tm));
    return time >= 0;
}

// Rounds down for times before 1970 too: -1 gives (-1 - 86400 + 1) / 86400 = -1, where plain
// division would give day 0.
std::int64_t dayOf(std::int64_t time) { return time >= 0 ? time / kDay : (time - kDay + 1) / kDay; }

} // namespace

// The folder name is appended without a separator, so writableDir has to end in '/'.
SaveBackups::SaveBackups(std::string writableDir) : folder_(std::move(writableDir) + "backups/") {}

std::vector<SaveBackups::Named> SaveBackups::backupsNewestFirst() const {
    std::vector<Named> found;
    std::error_code ec;
    // A folder that does not exist yet sets ec at once, so the result is empty rather than an
    // exception.
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        Named n{it->path().filename().string(), 0, 0};
        if (it->is_regular_file(ec) && parseName(n.name, n.time, n.sequence)) found.push_back(n);
    }
    std::sort(found.begin(), found.end(), [](const Named& a, const Named& b) {
        // Within one second the higher sequence is the later backup, so "-3" sorts before "-2",
        // and "-2" before the name without a number.
        return a.time != b.time ? a.time > b.time : a.sequence > b.sequence;
    });
    return found;
}

std::string SaveBackups::keep(const std::string& storePath, std::int64_t nowUtc) {
    std::string error;
    const auto text = readStoreText(storePath, error);
    const auto game = text ? readStoredGame(storePath, error) : std::nullopt;
    if (!game || !problemOfSavedGame(*game).empty()) return ""; // nothing good to keep
    const auto existing = backupsNewestFirst();
    // An unreadable newest backup gives no text, which never equals the store's text, so a new
    // copy is still written.
    if (!existing.empty() && engine::readTextFile(folder_ + existing.front().name) == text) return "";
    if (!engine::makeDirectories(folder_)) return "";

    const std::string stamp = std::string(kPrefix) + engine::timestampForFileName(nowUtc);
    std::string name = stamp + std::string(kSuffix);
    std::error_code ec;
    // Counting starts at 2 because parseName gives the name without a number sequence 1.
    for (int n = 2; fs::exists(folder_ + name, ec); ++n) name = stamp + "-" + std::to_string(n) + std::string(kSuffix);
    if (!engine::writeFileAtomically(folder_ + name, *text)) return "";
    prune(nowUtc);
    return name;
}

void SaveBackups::prune(std::int64_t nowUtc) const {
    const auto backups = backupsNewestFirst();
    std::set<std::string> kept;
    std::set<std::int64_t> daysSeen;
    for (std::size_t i = 0; i < backups.size(); ++i) {
        const std::int64_t day = dayOf(backups[i].time);
        const bool recent = i < static_cast<std::size_t>(kRecentKept);
        // With today as day 100, days 94 and later qualify. The list runs newest first, so the
        // insert succeeds just for the newest backup of a day.
        const bool newestOfItsDay = day > dayOf(nowUtc) - kDaysKept && daysSeen.insert(day).second;
        if (recent || newestOfItsDay) kept.insert(backups[i].name);
    }
    for (const auto& b : backups) {
        std::error_code ec;
        // A failed removal is logged and the loop goes on; keep() still returns the new backup's
        // name.
        if (!kept.count(b.name) && !fs::remove(folder_ + b.name, ec)) {
            engine::logWarning("cannot remove the old backup " + folder_ + b.name + ": " + ec.message());
        }
    }
}

std::vector<SaveBackups::Entry> SaveBackups::list() const {
    std::vector<Entry> entries;
    for (const auto& b : backupsNewestFirst()) {
        Entry e{b.name, b.time, std::nullopt, ""};
        const auto game = readStoredGame(folder_ + b.name, e.problem);
        // Replaces the read error with the load check's answer, so an entry ends up with either a
        // summary or a problem.
        if (game) e.problem = problemOfSavedGame(*game);
        if (game && e.problem.empty()) e.summary = summarizeSavedGame(*game);
        entries.push_back(std::move(e));
    }
    return entries;
}

// Looks at the name alone and not at the disk, so the path may lead to no file; the caller finds
// that out on reading it.
std::string SaveBackups::pathOf(const std::string& name) const {
    std::int64_t time = 0;
    int sequence = 0;
    if (name.find('/') != std::string::npos || !parseName(name, time, sequence)) return "";
    return folder_ + name;
}

} // namespace host
