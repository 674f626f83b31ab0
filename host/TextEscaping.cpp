#include "host/TextEscaping.h"

#include <cstdio>

namespace host {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

// C-style escapes of the backslash, the quote (when asked) and the line
// breaks; every other control character as `control` writes it.
template <typename Control>
std::string backslashEscaped(std::string_view text, bool quote, Control control) {
    std::string out;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (quote && c == '"') out += "\\\"";
            else if (c < 0x20 || c == 0x7f) control(out, c);
            else out += ch;
        }
    }
    return out;
}

} // namespace

std::string jsonQuote(std::string_view text) {
    return "\"" + backslashEscaped(text, true, [](std::string& out, unsigned char c) {
        char escaped[7];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
        out += escaped;
    }) + "\"";
}

std::string escapeForLogLine(std::string_view text) {
    return backslashEscaped(text, false, [](std::string& out, unsigned char c) {
        out += "\\x";
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
    });
}

std::string percentEncode(std::string_view text) {
    std::string out;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

} // namespace host
