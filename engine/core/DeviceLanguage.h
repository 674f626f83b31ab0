#pragma once
// The language the device is set to, as a lower-case ISO 639-1 code ("ja",
// "zh", "en", "fr" ...). Read from the locale environment (LC_ALL, then
// LC_MESSAGES, then LANG, the first one set); "C", "POSIX" or nothing at all
// reads as English. An override (a command-line option, a test) wins.

#include <string>

namespace engine {

std::string deviceLanguage();

// An empty code removes the override.
void setDeviceLanguageOverride(std::string code);

} // namespace engine
