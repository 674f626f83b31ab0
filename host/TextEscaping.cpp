/*
 * Two byte-by-byte escapers: one keeps text readable on a single log line, the other makes it fit
 * for a URL query value.
 */
#include "host/TextEscaping.h"

namespace host {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

} // namespace

std::string escapeForLogLine(std::string_view text) {
    std::string out;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        // Escaping the backslash keeps a typed backslash and n distinct from a real line break.
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            // Byte 0x1B becomes \x1B. Bytes from 0x80 up pass unchanged, so UTF-8 text stays
            // readable.
            if (c < 0x20 || c == 0x7f) {
                out += "\\x";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
            } else {
                out += ch;
            }
        }
    }
    return out;
}

std::string percentEncode(std::string_view text) {
    std::string out;
    for (const char ch : text) {
        // Where char is signed, a byte such as 0xC3 would be negative and c >> 4 would index
        // outside kHex.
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
