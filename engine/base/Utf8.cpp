/*
 * Checks UTF-8 sequences and turns text into code points. decodeUtf8 asks utf8SequenceLength about
 * each position and extracts bits only from sequences that passed, so its inner loop needs no
 * bounds or range checks of its own.
 */
#include "engine/base/Utf8.h"

namespace engine {

// Needs at < text.size(): the lead byte is read before any bounds check.
std::size_t utf8SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char secondMin = 0x80;
    unsigned char secondMax = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) secondMin = 0xA0;  // overlong below U+0800
        if (lead == 0xED) secondMax = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) secondMin = 0x90;  // overlong below U+10000
        if (lead == 0xF4) secondMax = 0x8F;  // past U+10FFFF
    } else {
        return 0;  // continuation byte, overlong lead C0/C1, or F5..FF
    }
    // Must precede the reads below: E2 82 at the end of the text announces three bytes but has
    // two.
    if (at + length > text.size()) return 0;
    if (byte(1) < secondMin || byte(1) > secondMax) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    }
    return length;
}

std::u32string decodeUtf8(std::string_view text) {
    // Bits of the lead byte that belong to the code point, by sequence length.
    constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    std::u32string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = utf8SequenceLength(text, at);
        if (length == 0) {
            out.push_back(U'\uFFFD');
            // Skips one byte only, so decoding resumes at the next possible lead; a truncated E2
            // 82 gives two U+FFFD.
            ++at;
            continue;
        }
        char32_t cp = static_cast<unsigned char>(text[at]) & kLeadBits[length];
        // E2 82 AC: 0x2, then 0x82, then 0x20AC.
        for (std::size_t i = 1; i < length; ++i) cp = (cp << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
        out.push_back(cp);
        at += length;
    }
    return out;
}

} // namespace engine
