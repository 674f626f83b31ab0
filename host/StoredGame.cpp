/*
 * Reads the two save buffers out of a settings store on disk in stages: the path is checked and
 * its text loaded, the text is parsed as a whole store, then the buffers are looked up by key. A
 * failed check, read or parse ends with nothing. The parse knows no path, so its caller words that
 * error.
 */
#include "host/StoredGame.h"

#include "common/Common.h"

#include "engine/base/FileIO.h"
#include "engine/base/SettingsStore.h"

#include <filesystem>

namespace host {
namespace {

// A store holds a few saves' worth of base64; anything this big is not one.
constexpr std::uintmax_t kMaxStoreBytes = 64u << 20;

std::optional<SaveBytes> dataOf(const engine::SettingsStore& store, const std::string& key) {
    if (!store.hasKey(key)) return std::nullopt;
    return store.getData(key);
}

} // namespace

std::optional<std::string> readStoreText(const std::string& path, std::string& error) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec); // a link to a store is followed, as the store does
    if (ec || !std::filesystem::exists(status)) {
        error = "there is no store at " + path;
        return std::nullopt;
    }
    // A failed file_size returns the largest uintmax_t, so it is refused here too; a file of
    // exactly 64 MiB still passes.
    if (!std::filesystem::is_regular_file(status) || std::filesystem::file_size(path, ec) > kMaxStoreBytes || ec) {
        error = path + " is not a store file";
        return std::nullopt;
    }
    auto text = engine::readTextFile(path);
    if (!text) error = path + " cannot be read";
    return text;
}

std::optional<SavedGame> storedGameOfText(const std::string& text) {
    const auto store = engine::SettingsStore::fromText(text);
    if (!store) return std::nullopt;
    return SavedGame{dataOf(*store, Common::getKeySaveData()), dataOf(*store, Common::getKeySaveDataV2())};
}

std::optional<SavedGame> readStoredGame(const std::string& path, std::string& error) {
    const auto text = readStoreText(path, error);
    if (!text) return std::nullopt;
    auto game = storedGameOfText(*text);
    if (!game) error = path + " is damaged (not a whole settings store)";
    return game;
}

} // namespace host
