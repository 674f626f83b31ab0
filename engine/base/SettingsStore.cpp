/*
 * Keeps typed settings in memory and mirrors them to one text file. open() loads the file; each
 * later change goes through persistOrDefer(), which rewrites the whole file at once or, while a
 * Batch is open, leaves that to the end of the outermost one. A file that cannot be read in full
 * is moved aside, and one with repeated keys is copied aside, before anything may overwrite it. If
 * that fails, cannotSave_ blocks saving until the next open(), so the player's data on disk stays
 * as it was.
 */
#include "engine/base/SettingsStore.h"

#include "engine/base/Base64.h"
#include "engine/base/Clock.h"
#include "engine/base/FileIO.h"
#include "engine/base/Log.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <sstream>

// File format, one entry a line, fields separated by a tab:
//   velune-settings 1
//   b  <key>  0|1
//   i  <key>  <decimal>
//   d  <key>  <base64>
//   end  <number of entries>
// The closing line makes a truncated file detectable.

namespace engine {
namespace {

// load() compares the first line with this exactly, so changing it makes existing files
// unreadable.
constexpr std::string_view kHeader = "velune-settings 1";

// These characters separate fields and lines in the file, so a key holding one could not be read
// back. Both set() and load() apply the check.
bool isValidKey(std::string_view key) {
    return !key.empty() && key.find_first_of("\t\n\r") == std::string_view::npos;
}

// Gives one field more than there are tabs, empty ones included: "b\tmusic\t1" gives three, an
// empty line one. The views point into the line and are valid only until it is read over.
std::vector<std::string_view> splitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const auto tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    return fields;
}

// True only when the whole text is a number that fits T; "12x" and an overflowing value both fail.
template <typename T> bool parseNumber(std::string_view text, T& out) {
    const auto* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    return result.ec == std::errc() && result.ptr == end;
}

} // namespace

SettingsStore& SettingsStore::instance() {
    static SettingsStore store;
    return store;
}

std::optional<SettingsStore> SettingsStore::fromText(const std::string& text) {
    // This store has no file path, so changes made to it later stay in memory and count as saved.
    SettingsStore store;
    // A repeated key reads as its last value here too; nothing is written.
    if (store.load(text) == LoadResult::kUnreadable) return std::nullopt;
    return store;
}

namespace {

// A store file that is a symbolic link to a regular file (a player keeping
// it in a synced folder) is read and replaced where the link points, so the
// link stays a link. Any other link is the file itself: unreadable, it is
// kept aside like any damaged store.
std::string throughLink(const std::string& path) {
    std::error_code error;
    // symlink_status looks at the link itself; plain status would follow it and never report a
    // link.
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) return path;
    const auto target = std::filesystem::canonical(path, error);
    if (error || !std::filesystem::is_regular_file(target, error)) return path;
    return target.string();
}

} // namespace

// True means the store is usable with what the file held, including when there is no file yet.
// False means the file was unreadable and the store starts empty.
bool SettingsStore::open(const std::string& filePath) {
    reset();
    filePath_ = throughLink(filePath);
    std::error_code error;
    // A link whose target is gone still counts as existing here, so it is treated as unreadable
    // instead of being taken for a first start.
    if (!std::filesystem::exists(std::filesystem::symlink_status(filePath_, error))) {
        return true;
    }
    const auto stampBefore = stampOf(filePath_);
    const auto text = readTextFile(filePath_);  // says why when it cannot
    const LoadResult result = text ? load(*text) : LoadResult::kUnreadable;
    if (result == LoadResult::kLoaded || result == LoadResult::kRepeatedKeys) {
        fileText_ = *text;
        // A file that changed while it was read is not known to hold the text.
        if (const auto stampAfter = stampOf(filePath_); stampAfter == stampBefore) fileStamp_ = stampAfter;
    }
    if (result == LoadResult::kLoaded) return true;
    if (result == LoadResult::kRepeatedKeys) {
        keepDamagedCopyAside(*text);
        return true;
    }
    // load() may have stored some entries before it met the bad line; none of them are kept.
    values_.clear();
    keepUnreadableFileAside();
    return false;
}

// openBatches_ is left alone because a Batch that outlives this call still counts itself out of
// it. Clearing changedInBatch_ keeps changes made to the previous contents from causing a write to
// the new file.
void SettingsStore::reset() {
    values_.clear();
    changedInBatch_ = false;
    filePath_.clear();
    keptAsidePath_.clear();
    fileText_.clear();
    fileStamp_.reset();
    cannotSave_ = false;
}

std::string SettingsStore::asideStem() const {
    return filePath_ + ".unreadable-" + timestampForFileName(Clock::nowSeconds());
}

// After a successful move the original name is free, and the next save creates a new file there.
void SettingsStore::keepUnreadableFileAside() {
    std::string error;
    const std::string aside = moveToUnusedName(filePath_, asideStem(), "", error);
    if (aside.empty()) {
        // Writing would replace what could not be moved: stay in memory.
        cannotSave_ = true;
        logError("settings store " + filePath_ + " is unreadable and could not be kept aside (" + error +
                 "); starting empty in memory, nothing will be saved");
        return;
    }
    keptAsidePath_ = aside;
    logWarning("settings store " + filePath_ + " is unreadable; kept aside as " + aside +
               "; starting empty");
}

// Unlike an unreadable file, this one stays in place, and the copy preserves the earlier values
// that the next save will drop.
void SettingsStore::keepDamagedCopyAside(const std::string& text) {
    std::string error;
    const std::string aside = writeToUnusedName(asideStem(), "", text, error);
    if (aside.empty()) {
        cannotSave_ = true;
        logError("settings store " + filePath_ + " repeats a key and could not be copied aside (" + error +
                 "); using the last value of each key in memory, nothing will be saved");
        return;
    }
    keptAsidePath_ = aside;
    logWarning("settings store " + filePath_ + " repeats a key; kept a copy as " + aside +
               "; using the last value of each key");
}

// Adds to values_ without clearing it, so callers start from an empty store. Any line that does
// not fit makes the whole text unreadable; there is no partial result.
SettingsStore::LoadResult SettingsStore::load(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != kHeader) return LoadResult::kUnreadable;
    std::size_t count = 0;
    bool repeated = false;
    while (std::getline(lines, line)) {
        const auto fields = splitTabs(line);
        if (fields.size() == 2 && fields[0] == "end") {
            std::size_t expected = 0;
            // The count must match and nothing may follow the closing line, not even an empty
            // line.
            if (!parseNumber(fields[1], expected) || expected != count || std::getline(lines, line)) {
                return LoadResult::kUnreadable;
            }
            return repeated ? LoadResult::kRepeatedKeys : LoadResult::kLoaded;
        }
        if (fields.size() != 3 || !isValidKey(fields[1])) return LoadResult::kUnreadable;
        const std::string key(fields[1]);
        Value value;
        // A "b" line with any value but 0 or 1 matches no branch and ends in the final else. So
        // does an "i" line whose number does not fit an int.
        if (fields[0] == "b" && (fields[2] == "0" || fields[2] == "1")) {
            value = fields[2] == "1";
        } else if (int number = 0; fields[0] == "i" && parseNumber(fields[2], number)) {
            value = number;
        } else if (fields[0] == "d") {
            auto bytes = decodeBase64(fields[2]);
            if (!bytes) return LoadResult::kUnreadable;
            value = std::move(*bytes);
        } else {
            return LoadResult::kUnreadable;
        }
        // insert_or_assign must stand left of the ||; the other way round, entries after the first
        // repeat would no longer be stored.
        repeated = !values_.insert_or_assign(key, std::move(value)).second || repeated;
        // Counts lines, not distinct keys: a file with one key written twice must end with 2.
        ++count;
    }
    return LoadResult::kUnreadable; // no closing line: the file was cut short
}

// Inside a batch, true says only that the change is in memory; whether it reached the disk is the
// result of commit().
bool SettingsStore::persistOrDefer() {
    if (openBatches_ > 0) {
        changedInBatch_ = true;
        return true;
    }
    return persist();
}

bool SettingsStore::persist() {
    changedInBatch_ = false;
    if (cannotSave_) return false;  // said once, when the store was opened
    // A store without a path lives in memory only, which counts as success.
    if (filePath_.empty()) return true;
    // With the single entry music = true the text is the header, "b\tmusic\t1" and "end\t1", each
    // on its own line. load() must accept whatever is written here, so change the two together.
    std::string out(kHeader);
    out += '\n';
    for (const auto& [key, value] : values_) {
        if (const bool* b = std::get_if<bool>(&value)) {
            out += "b\t" + key + '\t' + (*b ? "1" : "0");
        } else if (const int* i = std::get_if<int>(&value)) {
            out += "i\t" + key + '\t' + std::to_string(*i);
        } else {
            out += "d\t" + key + '\t' + encodeBase64(std::get<Bytes>(value));
        }
        out += '\n';
    }
    out += "end\t" + std::to_string(values_.size()) + '\n';
    // On failure the remembered text and stamp are not touched, so they go on describing the last
    // contents known to be in the file.
    if (!writeFileAtomically(filePath_, out)) return false;
    fileText_ = std::move(out);
    fileStamp_ = stampOf(filePath_);
    ++fileWriteCount_;
    return true;
}

// An invalid key changes nothing. After a failed save the new value remains in memory, so false
// does not mean that the old value is back.
bool SettingsStore::set(std::string_view key, Value value) {
    if (!isValidKey(key)) {
        logError("settings store: invalid key \"" + std::string(key) + "\" (empty or with a tab or newline)");
        return false;
    }
    values_.insert_or_assign(std::string(key), std::move(value));
    return persistOrDefer();
}

// The stored type must match exactly: a key holding an integer gives the default here, with no
// conversion and no log line. The other getters work the same way.
bool SettingsStore::getBool(std::string_view key, bool defaultValue) const {
    const auto it = values_.find(key);
    const bool* b = it == values_.end() ? nullptr : std::get_if<bool>(&it->second);
    return b ? *b : defaultValue;
}

int SettingsStore::getInteger(std::string_view key, int defaultValue) const {
    const auto it = values_.find(key);
    const int* i = it == values_.end() ? nullptr : std::get_if<int>(&it->second);
    return i ? *i : defaultValue;
}

SettingsStore::Bytes SettingsStore::getData(std::string_view key, const Bytes& defaultValue) const {
    const auto it = values_.find(key);
    const Bytes* d = it == values_.end() ? nullptr : std::get_if<Bytes>(&it->second);
    return d ? *d : defaultValue;
}

// True for a value of any type, so a getter may still return its default for a key that exists.
bool SettingsStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

bool SettingsStore::setBool(std::string_view key, bool value) { return set(key, value); }
bool SettingsStore::setInteger(std::string_view key, int value) { return set(key, value); }
bool SettingsStore::setData(std::string_view key, const Bytes& value) { return set(key, value); }

bool SettingsStore::remove(std::string_view key) {
    const auto it = values_.find(key);
    // Removing an absent key succeeds without rewriting the file.
    if (it == values_.end()) return true;
    values_.erase(it);
    return persistOrDefer();
}

// [SECTION] Batches

SettingsStore::Batch::Batch(SettingsStore& store) : store_(store) { ++store_.openBatches_; }

// The result is lost here; a caller who needs to know whether the save worked calls commit()
// first.
SettingsStore::Batch::~Batch() { commit(); }

// Only the first call counts the batch out; later ones, the destructor's included, repeat its
// result. With two batches open, the first to commit brings the count to 1 and writes nothing, and
// the second brings it to 0 and saves the changes of both in one write. Without any change there
// is no write.
bool SettingsStore::Batch::commit() {
    if (committed_) return result_;
    committed_ = true;
    if (--store_.openBatches_ == 0 && store_.changedInBatch_) result_ = store_.persist();
    return result_;
}

} // namespace engine
