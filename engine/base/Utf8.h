#pragma once
// UTF-8 as the game reads it (RFC 3629): which bytes form a well-formed
// sequence, and text to code points for drawing. A malformed byte becomes
// U+FFFD when decoded, so bad text still shows where it went wrong instead of
// vanishing; JSON writes it escaped (JsonWriter.h).

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The length (1 to 4) of the well-formed sequence that starts at text[at],
// or 0 when the byte there starts none: a stray continuation byte, a
// truncated sequence, an overlong form, a surrogate or a code point past
// U+10FFFF.
std::size_t utf8SequenceLength(std::string_view text, std::size_t at);

std::u32string decodeUtf8(std::string_view text);

} // namespace engine
