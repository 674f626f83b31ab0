#pragma once
// Where the engine's log lines go in a desktop run. A healthy start prints
// nothing: information lines (the phone-flavoured lifecycle and ad traces)
// go to host.log, warnings and errors to standard error as well. With
// --verbose everything reaches standard error, as it does in tests.

#include <string>

namespace host {

// Installs the routing for this process; an empty path keeps every line on
// standard error.
void routeLogLines(const std::string& hostLogPath, bool verbose);

// One line as it is appended to host.log: newlines and other control
// characters escaped, so a text from the game can never forge a second line.
std::string singleLine(std::string_view text);

} // namespace host
