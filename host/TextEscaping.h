#pragma once
// Escaping text for query values of web addresses (JSON strings are
// engine::jsonQuote of engine/base/JsonWriter.h).

#include <string>
#include <string_view>

namespace host {

// Text for one line of a plain log: line breaks, other control characters
// and the backslash escaped C-style (\n, \r, \t, \xNN, \\), so text from the
// game can never start a line of its own.
std::string escapeForLogLine(std::string_view text);

// Every byte but the unreserved characters (A-Z a-z 0-9 - . _ ~) as %XX, so
// the text can stand as a query value whatever it holds.
std::string percentEncode(std::string_view text);

} // namespace host
