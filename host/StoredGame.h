#pragma once
// The saved game inside a settings store file, read without moving or
// writing the file (the store itself keeps an unreadable file aside, which
// is right for the game's own store and wrong for a backup being listed).

#include "model/SavedGame.h"

#include <optional>
#include <string>

namespace host {

// The store file's name in the writable directory.
inline constexpr const char* kStoreFileName = "settings.store";

// The two buffers of the store at `path`, whether or not they load; nothing
// with the reason in `error` when the file is missing, not a regular file,
// oversized, or not a whole store.
std::optional<SavedGame> readStoredGame(const std::string& path, std::string& error);

// The store's text, under the same conditions.
std::optional<std::string> readStoreText(const std::string& path, std::string& error);

// The two buffers of a store file's text; nothing when it is not a whole store.
std::optional<SavedGame> storedGameOfText(const std::string& text);

} // namespace host
