/*
 * Decides once, at construction, whether a text may be used as a printf format, and later writes
 * values through it or returns the text itself. Both ways end in the same shortening step.
 */
#include "ui/EffectValueFormat.h"

#include "engine/base/Log.h"

#include <cstdio>
#include <vector>

namespace {

// Limits width and precision to 999, which keeps the formatted line's length bounded.
constexpr std::size_t kMaxNumberDigits = 3;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Skips up to kMaxNumberDigits digits; false when there are more.
bool skipNumber(std::string_view text, std::size_t& i) {
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
        if (++digits > kMaxNumberDigits) return false;
    }
    return true;
}

} // namespace

EffectValueFormat::EffectValueFormat(std::string text, const std::string& where)
    : text_(std::move(text)), isFormat_(isSingleFloatFormat(text_)) {
    if (!isFormat_ && !text_.empty()) {
        engine::logWarning(where + ": explanationData2 \"" + shortenUtf8(text_, kMaxBytes) +
                           "\" is not a format with exactly one floating-point conversion; shown as written");
    }
}

// Walks the text one "%" at a time. In "%.2f%%" the first "%" leads over ".2" to "f" and counts
// one conversion, then "%%" is skipped, so the result is true. "%d", "%*f" and a lone "%" at the
// end are refused, as apply passes exactly one double.
bool EffectValueFormat::isSingleFloatFormat(std::string_view text) {
    constexpr std::string_view kFlags = "-+ #0";
    constexpr std::string_view kFloatConversions = "fFeEgGaA";
    int conversions = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') continue;
        if (++i == text.size()) return false;
        if (text[i] == '%') continue;
        while (i < text.size() && kFlags.find(text[i]) != std::string_view::npos) ++i;
        if (!skipNumber(text, i)) return false;
        if (i < text.size() && text[i] == '.') {
            ++i;
            if (!skipNumber(text, i)) return false;
        }
        if (i < text.size() && text[i] == 'l') ++i;
        if (i == text.size() || kFloatConversions.find(text[i]) == std::string_view::npos) return false;
        ++conversions;
    }
    return conversions == 1;
}

std::string EffectValueFormat::apply(double value) const {
    if (!isFormat_) return shortenUtf8(text_, kMaxBytes);
    // The checked format has bounded widths, so the exact length is asked
    // first and the whole line formatted before it is shortened.
    const int needed = std::snprintf(nullptr, 0, text_.c_str(), value);
    if (needed < 0) return shortenUtf8(text_, kMaxBytes);
    // snprintf's count leaves out the closing zero byte, hence one more; the zero is not part of
    // the returned line.
    std::vector<char> line(static_cast<std::size_t>(needed) + 1);
    std::snprintf(line.data(), line.size(), text_.c_str(), value);
    return shortenUtf8(std::string_view(line.data(), static_cast<std::size_t>(needed)), kMaxBytes);
}

std::string shortenUtf8(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    // text[end] is the first byte to be dropped. Cutting "abcé" (5 bytes) to 4 finds the second
    // byte of "é" there, steps back to 3 and returns "abc".
    std::size_t end = maxBytes;
    // A byte 10xxxxxx continues the character before it: cut before that character.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0u) == 0x80u) --end;
    return std::string(text.substr(0, end));
}
