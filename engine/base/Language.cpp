/*
 * Derives the language code from an override held in a function-local static or, when that is
 * empty, from environment variables read afresh on each call.
 */
#include "engine/base/Language.h"

#include <cctype>
#include <cstdlib>
#include <utility>

namespace engine {
namespace {

std::string& languageOverride() {
    static std::string code;
    return code;
}

} // namespace

std::string languageCodeFromLocale(std::string_view locale) {
    std::string code;
    for (const char c : locale) {
        // Stops at the first character that is not a letter, so "C.UTF-8" becomes "c" and then
        // "en" below. The cast is needed because isalpha is undefined for negative values.
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (code.empty() || code == "c" || code == "posix") return "en";
    return code;
}

LanguageType languageTypeFromCode(std::string_view code) {
    if (code == "ja") return LanguageType::Japanese;
    if (code == "zh") return LanguageType::Chinese;
    if (code == "en") return LanguageType::English;
    return LanguageType::Other;
}

std::string localeFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as unset.
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

std::string currentLanguageCode() {
    if (!languageOverride().empty()) return languageOverride();
    return languageCodeFromLocale(localeFromEnvironment());
}

void setLanguageOverride(std::string code) { languageOverride() = std::move(code); }

} // namespace engine
