#pragma once
// `dump FILE` of headless scripts: the game data as it stands in memory,
// turned into the two save buffers and written as JSON in the form of
// velune-save-inspector (model/SaveDataJson.h; "store" names the settings
// store file).

#include <string>

namespace host {

// False after one log line when the file cannot be written.
bool dumpGameData(const std::string& file);

} // namespace host
