/*
 * Turns a saved game into lines of tab-separated text and back. Writing puts a header first, then
 * a line for each buffer present, then a closing line with their count. Reading walks the text
 * once in that order, gathers the buffers into a SavedGame, and at the closing line compares the
 * count and runs the load checks. The first fault ends the read with its reason in `error` and no
 * game, so a partly read one never reaches the caller.
 */
#include "model/SaveExport.h"

#include "model/StoredAmounts.h"

#include "engine/base/Base64.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <vector>

namespace {

constexpr std::string_view kMagic = "velune-save-export";

// Splits at tabs into views of `line`, whose text must outlive them. There is at least one field
// even for an empty line, so callers read f[0] unchecked; "end\t2" gives "end" and "2".
std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const auto tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos) return fields;
        start = tab + 1;
    }
}

std::string bufferLine(std::string_view key, const SaveBytes& bytes) {
    char crc[9];
    std::snprintf(crc, sizeof crc, "%08x", crc32Of(bytes));
    return std::string(key) + '\t' + crc + '\t' + engine::encodeBase64(bytes) + '\n';
}

// One "KEY CRC BASE64" line into `game`; false names the fault in `error`.
bool readBufferLine(const std::vector<std::string_view>& f, SavedGame& game, std::string& error) {
    // `slot` points into `game`, so the assignment at the end fills the buffer the key names; any
    // other key, a blank line's empty one included, leaves it null.
    std::optional<SaveBytes>* slot = f[0] == "VASD" ? &game.v1 : f[0] == "VASDV2" ? &game.v2 : nullptr;
    if (!slot || f.size() != 3) {
        error = "unexpected line '" + std::string(f[0].substr(0, 40)) + "': the file is damaged";
        return false;
    }
    if (slot->has_value()) {
        error = std::string(f[0]) + " appears twice: the file is damaged";
        return false;
    }
    std::uint32_t crc = 0;
    const auto parsed = std::from_chars(f[1].data(), f[1].data() + f[1].size(), crc, 16);
    auto bytes = engine::decodeBase64(f[2]);
    // from_chars stops at the first character that is not a hex digit, so length and end pointer
    // together demand eight of them: "1234567g" stops after seven and is refused.
    if (f[1].size() != 8 || parsed.ptr != f[1].data() + f[1].size() || !bytes) {
        error = std::string(f[0]) + " is not readable: the file is damaged";
        return false;
    }
    if (crc32Of(*bytes) != crc) {
        error = std::string(f[0]) + " does not match its checksum: the file is damaged";
        return false;
    }
    *slot = std::move(*bytes);
    return true;
}

bool readHeader(std::string_view line, std::string& error) {
    const auto f = fieldsOf(line);
    const auto space = line.find(' ');
    if (space == std::string_view::npos || line.substr(0, space) != kMagic || f.size() != 1) {
        error = "not a Velune save export";
        return false;
    }
    int version = 0;
    const auto digits = line.substr(space + 1);
    const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), version);
    // No digits, or a number too large for int, leaves version at 0, which is refused here; "1x"
    // is refused because parsing stops before the x.
    if (parsed.ptr != digits.data() + digits.size() || version < 1) {
        error = "not a Velune save export";
        return false;
    }
    if (version > kSaveExportVersion) {
        error = "made by a newer version of the game (export format " + std::string(digits) + ", this game reads " +
                std::to_string(kSaveExportVersion) + ")";
        return false;
    }
    return true;
}

} // namespace

std::uint32_t crc32Of(const SaveBytes& bytes) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    // Starting from all ones and inverting at the end gives 0 for no bytes at all.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::uint8_t b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

bool looksLikeSaveExport(std::string_view text) { return text.substr(0, kMagic.size()) == kMagic; }

std::string writeSaveExport(const SavedGame& game) {
    std::string out = std::string(kMagic) + ' ' + std::to_string(kSaveExportVersion) + '\n';
    int lines = 0;
    if (game.v1) out += bufferLine("VASD", *game.v1), ++lines;
    if (game.v2) out += bufferLine("VASDV2", *game.v2), ++lines;
    return out + "end\t" + std::to_string(lines) + '\n';
}

std::optional<SavedGame> readSaveExport(std::string_view text, std::string& error) {
    SavedGame game;
    std::size_t at = 0;
    const auto nextLine = [&](std::string_view& line) {
        if (at >= text.size()) return false;
        const auto end = text.find('\n', at);
        line = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        at = end == std::string_view::npos ? text.size() : end + 1;
        return true;
    };
    std::string_view line;
    if (!nextLine(line) || !readHeader(line, error)) {
        if (error.empty()) error = "not a Velune save export";
        return std::nullopt;
    }
    int lines = 0;
    while (nextLine(line)) {
        const auto f = fieldsOf(line);
        if (f[0] == "end") {
            // The count is compared as text and nothing may follow the closing line: after two
            // buffers "2" passes, while "02" or a further blank line ends in the message below the
            // loop.
            if (f.size() != 2 || f[1] != std::to_string(lines) || at < text.size()) break;
            // An empty result proves that V1 is present and verified, which the dereference and
            // field reads of the amount check rely on.
            if (error = problemOfSavedGame(game); !error.empty()) {
                error = "holds no game this version can load (" + error + ")";
                return std::nullopt;
            }
            // The game never writes such an amount: the export is damaged or made by hand.
            if (const auto amount = firstStoredAmountOutOfRange(*getSaveDataV1(*game.v1)); !amount.empty()) {
                error = "damaged: its " + amount + " is not an amount the game can hold";
                return std::nullopt;
            }
            return game;
        }
        if (!readBufferLine(f, game, error)) return std::nullopt;
        ++lines;
    }
    error = "cut short or damaged (its closing line is missing or wrong)";
    return std::nullopt;
}
