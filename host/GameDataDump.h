#pragma once
// `dump FILE` of headless scripts: the saved game as JSON, in the form of
// velune-save-inspector.

#include <string>

namespace host {

// False after one log line when the store cannot be read or the file written.
bool dumpGameData(const std::string& file);

} // namespace host
