/*
 * Percent-encodes text byte by byte, so a space becomes %20 and a two-byte UTF-8 character becomes
 * two escapes, as C3 A9 gives %C3%A9.
 */
#include "host/UrlEncoding.h"

namespace host {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

} // namespace

std::string percentEncode(std::string_view text) {
    std::string out;
    for (const char ch : text) {
        // Unsigned, so that the shift below gives an index from 0 to 15 for bytes above 0x7F too.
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
