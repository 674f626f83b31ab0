#pragma once
// The text dictionary of the current language ("text/<lang>/strings.xml"),
// read whole on every lookup, as the game keeps none of it in memory.

#include <string>

// The entry under `key`; empty when the file or the entry is missing.
std::string getDictionaryText(const std::string& key);
