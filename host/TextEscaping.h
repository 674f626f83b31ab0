#pragma once
// Escaping text for the two formats the host writes: JSON strings in its
// logs and query values of web addresses.

#include <string>
#include <string_view>

namespace host {

// A JSON string literal, quotes included; control characters as \uXXXX.
std::string jsonQuote(std::string_view text);

// Text for one line of a plain log: line breaks, other control characters
// and the backslash escaped C-style (\n, \r, \t, \xNN, \\), so text from the
// game can never start a line of its own.
std::string escapeForLogLine(std::string_view text);

// Every byte but the unreserved characters (A-Z a-z 0-9 - . _ ~) as %XX, so
// the text can stand as a query value whatever it holds.
std::string percentEncode(std::string_view text);

} // namespace host
