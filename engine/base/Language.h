#pragma once
// The device's language, as the user's locale names it.

#include <string>
#include <string_view>

namespace engine {

enum class LanguageType { English, Chinese, Japanese, Other };

// "ja_JP.UTF-8" -> "ja", "zh-Hans" -> "zh", "" / "C" / "POSIX" -> "en".
std::string languageCodeFromLocale(std::string_view locale);
// "ja" Japanese, "zh" Chinese, "en" English, anything else Other.
LanguageType languageTypeFromCode(std::string_view code);
// The first set of LC_ALL, LC_MESSAGES and LANG, as the C library reads them.
std::string localeFromEnvironment();

// The language the game speaks: the override when one is set (tests, the
// host's language option), otherwise the locale's.
std::string currentLanguageCode();
inline LanguageType currentLanguage() { return languageTypeFromCode(currentLanguageCode()); }
// An empty code goes back to the locale.
void setLanguageOverride(std::string code);

} // namespace engine
