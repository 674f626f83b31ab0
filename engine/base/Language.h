#pragma once
// The device's language, as the user's locale names it.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class LanguageType { English, Chinese, Japanese, Other };

// "ja_JP.UTF-8" -> "ja", "zh-Hans" -> "zh", "" / "C" / "POSIX" -> "en".
std::string languageCodeFromLocale(std::string_view locale);
// "ja" Japanese, "zh" Chinese, "en" English, anything else Other.
LanguageType languageTypeFromCode(std::string_view code);
// The language the game has texts for that a locale name or an entry of
// LANGUAGE means: "ja", "en" (also for "C" and "POSIX") or "zh" for
// Simplified Chinese ("zh", "zh_CN", "zh_SG", "zh-Hans", ...); nothing for
// any other language, Traditional Chinese ("zh_TW", "zh-Hant") included.
std::optional<std::string> gameLanguageFromLocale(std::string_view locale);
// The first set of LC_ALL, LC_MESSAGES and LANG, as the C library reads them.
std::string localeFromEnvironment();
// The desktop's language in gettext's order: the first entry of the colon
// list LANGUAGE that the game speaks, else the locale's (the first set of
// LC_ALL, LC_MESSAGES and LANG), else "en".
std::string languageCodeFromEnvironment();

// The language the game speaks: the override when one is set (tests, the
// host's language option), otherwise the desktop's.
std::string currentLanguageCode();
inline LanguageType currentLanguage() { return languageTypeFromCode(currentLanguageCode()); }
// An empty code goes back to the locale.
void setLanguageOverride(std::string code);

} // namespace engine
