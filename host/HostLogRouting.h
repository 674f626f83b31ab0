#pragma once
// Where the engine's log lines go in a desktop run. A healthy start prints
// nothing: information lines (the phone-flavoured lifecycle and ad traces)
// go to host.log, warnings and errors to standard error as well. With
// --verbose everything reaches standard error, as it does in tests.

#include <string>
#include <string_view>

namespace host {

// Installs the routing for this process; an empty path keeps every line on
// standard error.
void routeLogLines(const std::string& hostLogPath, bool verbose);

// One line as it is appended to host.log: newlines and other control
// characters escaped, so a text from the game can never forge a second line.
std::string singleLine(std::string_view text);

// Text for one line of the host's event log: line breaks, other control
// characters and the backslash escaped C-style (\n, \r, \t, \xNN, \\), so
// text from the game can never start a line of its own and reads back as
// written.
std::string escapeForLogLine(std::string_view text);

} // namespace host
