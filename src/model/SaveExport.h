#pragma once
// The portable form of a saved game: one text file a player can move to
// another machine and import there. A header names the game and the
// format's version; each buffer follows with a checksum, so damage in
// transit is caught before anything is installed:
//
//   velune-save-export 1
//   VASD    <CRC-32, 8 hex digits>    <base64>
//   VASDV2  <CRC-32, 8 hex digits>    <base64>
//   end     2
//
// Fields are separated by a tab; a game without a V2 leaves its line out.

#include "model/SavedGame.h"

#include <optional>
#include <string>
#include <string_view>

inline constexpr int kSaveExportVersion = 1;

std::string writeSaveExport(const SavedGame& game);

// The game in an export file, or nothing with the reason in `error`
// (not an export, a newer format, cut short, a checksum that does not
// match, a buffer that does not load).
std::optional<SavedGame> readSaveExport(std::string_view text, std::string& error);

// Whether the text looks like an export at all (its first line), so a tool
// can tell one from a settings store.
bool looksLikeSaveExport(std::string_view text);

// CRC-32 (the one of zip and PNG) of bytes.
std::uint32_t crc32Of(const SaveBytes& bytes);
