/*
 * Works out which language the game should use from locale names. An override, when set, wins;
 * otherwise the entries of LANGUAGE are tried in turn, then the locale variables, and English is
 * the last resort. Locale names are cut into lower-case parts first, so that the comparisons need
 * only one spelling. The environment is read again on each request without an override, and
 * nothing is cached.
 */
#include "engine/base/Language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <initializer_list>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Holds the override for the whole process; empty means none. As a function-local static it is
// ready at first use, even from another static's initialiser.
std::string& languageOverride() {
    static std::string code;
    return code;
}

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// "zh_Hans_CN.UTF-8@x" -> {"zh", "hans", "cn"}: the language, then its
// script and territory, without the codeset and the modifier.
std::vector<std::string> localeParts(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The <= makes an empty locale give one empty part, so callers can rely on parts.front(). A
    // missing separator is clamped to the end, which puts start past it and ends the loop.
    while (start <= locale.size()) {
        const std::size_t end = std::min(locale.find_first_of("_-", start), locale.size());
        parts.push_back(lower(locale.substr(start, end - start)));
        start = end + 1;
    }
    return parts;
}

// The script decides where it is named; else Simplified unless the
// territory writes Traditional. A bare "zh" is Simplified, as the game's
// Chinese is.
bool isSimplifiedChinese(const std::vector<std::string>& parts) {
    // The search begins at the second part, as the first is the language.
    const auto named = [&parts](std::initializer_list<const char*> subtags) {
        return std::any_of(parts.begin() + 1, parts.end(), [&subtags](const std::string& part) {
            return std::find(subtags.begin(), subtags.end(), part) != subtags.end();
        });
    };
    // Checked before the territories, so "zh_Hans_HK" is Simplified although "hk" is in the list
    // below.
    if (named({"hans"})) return true;
    return !named({"hant", "tw", "hk", "mo"});
}

} // namespace

// Takes the leading letters only and does not ask whether the game has that language: "fr_FR"
// gives "fr", and "zh_TW" gives "zh", where gameLanguageFromLocale() gives nothing.
std::string languageCodeFromLocale(std::string_view locale) {
    std::string code;
    for (const char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (code.empty() || code == "c" || code == "posix") return "en";
    return code;
}

std::optional<std::string> gameLanguageFromLocale(std::string_view locale) {
    const std::vector<std::string> parts = localeParts(locale);
    const std::string& language = parts.front();
    if (language == "ja" || language == "en") return language;
    // "C.UTF-8" arrives here as "c", its codeset already removed. An empty locale matches no case
    // and gives nothing, which leaves the fallback to the caller.
    if (language == "c" || language == "posix") return "en";
    if (language == "zh" && isSimplifiedChinese(parts)) return "zh";
    return std::nullopt;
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
        // A variable set to an empty text counts as unset, and the next one is tried.
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

// With LANGUAGE "fr:zh_TW:ja", the first two entries give nothing and the result is "ja". Empty
// entries, as in "::ja", are skipped.
std::string languageCodeFromEnvironment() {
    if (const char* list = std::getenv("LANGUAGE"); list != nullptr) {
        const std::string_view entries = list;
        std::size_t start = 0;
        while (start <= entries.size()) {
            const std::size_t end = std::min(entries.find(':', start), entries.size());
            const std::string_view entry = entries.substr(start, end - start);
            if (!entry.empty()) {
                if (auto code = gameLanguageFromLocale(entry)) return *code;
            }
            start = end + 1;
        }
    }
    return gameLanguageFromLocale(localeFromEnvironment()).value_or("en");
}

std::string currentLanguageCode() {
    if (!languageOverride().empty()) return languageOverride();
    return languageCodeFromEnvironment();
}

void setLanguageOverride(std::string code) { languageOverride() = std::move(code); }

} // namespace engine
