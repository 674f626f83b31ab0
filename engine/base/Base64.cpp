/*
 * Turns bytes into padded Base64 and back, three bytes to four characters, through a 24-bit group
 * held in a 32-bit integer. Encoding indexes the alphabet directly, while decoding looks
 * characters up in a reverse table built from that same alphabet at compile time, so the two
 * directions cannot disagree.
 */
#include "engine/base/Base64.h"

#include <array>
#include <cstdint>

namespace engine {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Each byte's value in the alphabet, -1 for a byte outside it: a save's
// text is decoded on every launch and every backup, a byte at a time.
constexpr std::array<std::int8_t, 256> kValues = [] {
    std::array<std::int8_t, 256> values{};
    values.fill(-1);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
        values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    }
    return values;
}();

// Where char is signed, a byte such as 0xC3 would index below the table without the cast.
int valueOf(char c) { return kValues[static_cast<unsigned char>(c)]; }

} // namespace

std::string encodeBase64(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        // Absent bytes stay zero: the single byte 0x4D gives indices 19 and 16, then two pads,
        // "TQ==".
        std::uint32_t chunk = static_cast<std::uint32_t>(bytes[i]) << 16;
        if (n > 1) chunk |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        if (n > 2) chunk |= bytes[i + 2];
        out += kAlphabet[(chunk >> 18) & 63];
        out += kAlphabet[(chunk >> 12) & 63];
        out += n > 1 ? kAlphabet[(chunk >> 6) & 63] : '=';
        out += n > 2 ? kAlphabet[chunk & 63] : '=';
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const int padding = (text[i + 3] == '=') + (text[i + 2] == '=');
        // Padding may only end the last group, and a third-place '=' needs one in fourth place:
        // "TQ=A" is refused.
        if (padding > 0 && (!last || (padding == 1 && text[i + 2] == '='))) {
            return std::nullopt;
        }
        std::uint32_t chunk = 0;
        for (int k = 0; k < 4 - padding; ++k) {
            const int v = valueOf(text[i + static_cast<std::size_t>(k)]);
            // Also refuses '=' in the first two places, as in "====".
            if (v < 0) return std::nullopt;
            chunk |= static_cast<std::uint32_t>(v) << (18 - 6 * k);
        }
        // The casts keep the low eight bits: "TQ==" builds 0x4D0000 and yields 0x4D alone.
        out.push_back(static_cast<std::uint8_t>(chunk >> 16));
        if (padding < 2) out.push_back(static_cast<std::uint8_t>(chunk >> 8));
        if (padding < 1) out.push_back(static_cast<std::uint8_t>(chunk));
    }
    return out;
}

} // namespace engine
