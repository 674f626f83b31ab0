/*
 * Stateless text helpers that leave their input untouched and return new strings. toStringList()
 * reduces its text to one delimiter and leaves the cutting to split(). fillValueTemplate() builds
 * its result in one pass and leaves the exact length to cutToBytes().
 */
#include "util/StringUtils.h"

#include <algorithm>
#include <sstream>
#include <string_view>

namespace util {

std::vector<std::string> split(const std::string& text, char delimiter) {
    std::vector<std::string> items;
    std::istringstream stream(text);
    std::string item;
    while (std::getline(stream, item, delimiter)) items.push_back(item);
    return items;
}

std::string replaceAll(const std::string& text, const std::string& pattern, const std::string& replacement) {
    std::string result = text;
    // An empty pattern matches at every position, so the loop below would never end.
    if (pattern.empty()) return result;
    for (auto at = result.find(pattern); at != std::string::npos;
         at = result.find(pattern, at + replacement.size())) {
        result.replace(at, pattern.size(), replacement);
    }
    return result;
}

std::vector<std::string> toStringList(const std::string& text) {
    std::string normalised = text;
    std::erase(normalised, '\t');
    // Blanks inside an item go as well: "a b\nc" ends up as the items "ab" and "c".
    std::erase(normalised, ' ');
    std::replace(normalised.begin(), normalised.end(), '\n', ',');
    return split(normalised, ',');
}

std::string toCommaValueStr(const std::string& decimal) {
    const auto minus = decimal.find('-');
    const std::string_view body =
        minus == std::string::npos ? std::string_view(decimal) : std::string_view(decimal).substr(minus + 1);
    // One pass into a string of the final length: balances may have
    // thousands of digits, and the counter shows them every frame.
    std::string out;
    out.reserve(body.size() + body.size() / 3 + 1);
    if (minus != std::string::npos) out += '-';
    // Length of the first group, 1 to 3. Seven digits give 1, so commas go before indexes 1 and 4:
    // "1,234,567". Six digits give 3 rather than 0, which avoids a leading comma.
    const std::size_t lead = body.size() % 3 == 0 ? 3 : body.size() % 3;
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (i >= lead && (i - lead) % 3 == 0) out += ',';
        out += body[i];
    }
    return out;
}

namespace {

bool isUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::string cutToBytes(std::string text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // text[end] is the first byte to be dropped. While it is a continuation byte the cut lies
    // inside a character, so it moves back to that character's first byte, which is dropped too:
    // "é" cut to 1 byte becomes empty.
    std::size_t end = maxBytes;
    while (end > 0 && isUtf8Continuation(text[end])) --end;
    text.resize(end);
    return text;
}

} // namespace

std::string fillValueTemplate(const std::string& text, const std::string& value, std::size_t maxBytes) {
    std::string out;
    bool filled = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size()) {
            const char next = text[i + 1];
            if (next == '%') {
                out += '%';
                ++i;
                continue;
            }
            if (next == 's' && !filled) {
                out += value;
                filled = true;
                ++i;
                continue;
            }
        }
        out += text[i];
        // The test must be "greater than": with one byte past the limit, cutToBytes() can see
        // whether the cut splits a character. Stopping at exactly maxBytes could leave half a
        // character at the end.
        if (out.size() > maxBytes) break;
    }
    return cutToBytes(std::move(out), maxBytes);
}

} // namespace util
