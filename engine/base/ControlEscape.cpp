/*
 * Escapes one byte at a time, leaving ordinary bytes for the caller to append.
 */
#include "engine/base/ControlEscape.h"

namespace engine {

bool appendControlEscape(std::string& out, unsigned char c, std::string_view prefix) {
    switch (c) {
    case '\n': out += "\\n"; return true;
    case '\r': out += "\\r"; return true;
    case '\t': out += "\\t"; return true;
    default: break;
    }
    // Bytes from 0x80 up also pass, so UTF-8 sequences stay whole.
    if (c >= 0x20 && c != 0x7f) return false;
    constexpr char kHex[] = "0123456789abcdef";
    out += prefix;
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
    return true;
}

} // namespace engine
