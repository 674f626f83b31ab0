/*
 * Answers with the override when one is set, otherwise with the leading letters of the
 * environment's locale in lower case. The override is returned as given, with no trimming or
 * lower-casing.
 */
#include "engine/core/DeviceLanguage.h"

#include <cctype>
#include <cstdlib>

namespace engine {
namespace {

std::string& languageOverride() {
    static std::string code;
    return code;
}

const char* localeFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable set to an empty string counts as unset, so the next name is tried.
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return "";
}

// "zh_TW.UTF-8" -> "zh"; the language is the letters before any territory,
// encoding or modifier.
std::string languageOfLocale(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            break;
        }
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Without these tests "C.UTF-8" would give "c"; an empty code covers a locale that starts with
    // no letter.
    if (code.empty() || locale == "C" || locale.rfind("C.", 0) == 0 || locale == "POSIX") {
        return "en";
    }
    return code;
}

} // namespace

std::string deviceLanguage() {
    if (!languageOverride().empty()) {
        return languageOverride();
    }
    return languageOfLocale(localeFromEnvironment());
}

void setDeviceLanguageOverride(std::string code) { languageOverride() = std::move(code); }

} // namespace engine
