#pragma once
// How every text the game writes for people or tools (a JSON dump, a log
// line) keeps a control character visible on one line: \n, \r and \t by
// their short escapes, every other control character (U+0000 to U+001F)
// and DEL by its value in two hexadecimal digits after a prefix ("\x1b" in
// a log line, "\u001b" in JSON).

#include <string>
#include <string_view>

namespace engine {

// Appends the escape of `c` and returns true when `c` is a control
// character or DEL; appends nothing and returns false for any other byte.
bool appendControlEscape(std::string& out, unsigned char c, std::string_view prefix);

} // namespace engine
