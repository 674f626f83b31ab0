/*
 * Turns single words of a layout file into numbers, pairs, colours and booleans. Pairs and scales
 * go through the single-number parser, so its limits hold for each part. Each parser writes `out`
 * only after the whole word has passed.
 */
#include "engine/layout/LayoutValues.h"

#include "engine/base/NumberText.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {
// The whole word must be the number.
template <class T>
bool parseWhole(std::string_view text, T& out) {
    T value{};
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars succeeds on a leading number and stops at the rest, so "12px" would give 12;
    // comparing the end pointer turns it away.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return false;
    out = value;
    return true;
}
} // namespace

bool parseLayoutNumber(std::string_view text, float& out) {
    float value = 0;
    // NaN needs the isfinite test, as it compares false with the limit and would slip past it.
    if (!readWholeNumber(text, value) || !std::isfinite(value) || std::fabs(value) > kLayoutNumberLimit) return false;
    out = value;
    return true;
}

bool parseLayoutInt(std::string_view text, int& out) {
    int value = 0;
    if (!parseWhole(text, value) || value < -kLayoutIntLimit || value > kLayoutIntLimit) return false;
    out = value;
    return true;
}

bool parseLayoutPair(std::string_view text, Vec2& out) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) return false;
    Vec2 value;
    // Only the first comma splits, so "1,2,3" hands "2,3" to the second parse.
    if (!parseLayoutNumber(text.substr(0, comma), value.x) || !parseLayoutNumber(text.substr(comma + 1), value.y)) {
        return false;
    }
    out = value;
    return true;
}

bool parseLayoutScale(std::string_view text, Vec2& out) {
    float both = 0;
    if (text.find(',') == std::string_view::npos) {
        if (!parseLayoutNumber(text, both)) return false;
        out = {both, both};
        return true;
    }
    return parseLayoutPair(text, out);
}

bool parseLayoutColor(std::string_view text, Color4B& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    std::uint8_t channels[4] = {0, 0, 0, 255};
    // Seven characters give i = 0..2 and alpha keeps its 255; nine also fill channels[3].
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const char* begin = text.data() + 1 + i * 2;
        const auto r = std::from_chars(begin, begin + 2, channels[i], 16);
        if (r.ec != std::errc() || r.ptr != begin + 2) return false;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

bool parseLayoutBool(std::string_view text, bool& out) {
    if (text != "true" && text != "false") return false;
    out = text == "true";
    return true;
}

} // namespace engine
