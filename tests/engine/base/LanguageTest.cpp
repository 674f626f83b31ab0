// The game's language: the locale's, unless an override is set.

#include "engine/base/Language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace engine;

// One locale string with the code and the type it must give.
struct LocaleCase {
    const char* locale;
    const char* code;
    LanguageType type;
};

// Takes each locale through languageCodeFromLocale and hands that result to languageTypeFromCode,
// so the second check covers both steps as a chain. Territory, script, charset and modifier fall
// away: "fr_FR@euro" gives "fr", which has no type of its own and becomes Other. "C", "POSIX" and
// the empty string name no language and give "en".
TEST(LanguageTest, LocalesGiveLanguageCodesAndTypes) {
    const std::vector<LocaleCase> cases = {
        {"ja_JP.UTF-8", "ja", LanguageType::Japanese}, {"zh_CN.UTF-8", "zh", LanguageType::Chinese},
        {"zh_TW", "zh", LanguageType::Chinese},        {"zh-Hans", "zh", LanguageType::Chinese},
        {"en_GB.UTF-8", "en", LanguageType::English},  {"C", "en", LanguageType::English},
        {"POSIX", "en", LanguageType::English},        {"", "en", LanguageType::English},
        {"fr_FR@euro", "fr", LanguageType::Other},     {"C.UTF-8", "en", LanguageType::English},
    };
    for (const LocaleCase& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(languageCodeFromLocale(c.locale), c.code);
        EXPECT_EQ(languageTypeFromCode(languageCodeFromLocale(c.locale)), c.type);
    }
}

// Sets the locale variables of one case and puts every one back afterwards.
class LocaleVariables {
public:
    // The constructor, the destructor and setAll all go by the index in this array, so its order
    // ties saved_ and the callers' values together. A new name here needs one more value in every
    // setAll call.
    static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    LocaleVariables() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // The text is copied because a later setenv or unsetenv may invalidate the pointer
            // from getenv. nullopt keeps an unset variable apart from one set to the empty string,
            // as the two are put back differently.
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    ~LocaleVariables() {
        for (std::size_t i = 0; i < saved_.size(); ++i) set(kNames[i], saved_[i] ? saved_[i]->c_str() : nullptr);
    }
    // Values in kNames' order; null unsets.
    void setAll(const std::vector<const char*>& values) {
        // Runs over kNames, so values must hold four entries, with null for each variable to
        // unset.
        for (std::size_t i = 0; i < std::size(kNames); ++i) set(kNames[i], values[i]);
    }

private:
    static void set(const char* name, const char* value) {
        // An empty string is set as an empty value and only null unsets. The 1 makes setenv
        // replace a value that is already there.
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    std::vector<std::optional<std::string>> saved_;
};

// LANGUAGE stays unset, so the order of the other three shows: LC_MESSAGES beats LANG, then LC_ALL
// beats both. The second answer differs from the first, so the variables are read again and not
// remembered.
TEST(LanguageTest, TheLanguageFollowsTheLocaleVariablesUnlessOverridden) {
    LocaleVariables variables;
    variables.setAll({nullptr, nullptr, "ja_JP.UTF-8", "en_US.UTF-8"});
    EXPECT_EQ(currentLanguage(), LanguageType::Japanese);
    variables.setAll({nullptr, "zh_CN.UTF-8", "ja_JP.UTF-8", "en_US.UTF-8"});
    EXPECT_EQ(currentLanguage(), LanguageType::Chinese);
    setLanguageOverride("en");
    EXPECT_EQ(currentLanguageCode(), "en");
    // An empty override hands the choice back to the locale, here LC_ALL's zh_CN. LocaleVariables
    // does not restore the override, so without this line "en" would stay in force for later
    // tests.
    setLanguageOverride("");
    EXPECT_EQ(currentLanguageCode(), "zh");
}

// The first four fields follow kNames' order, so that a row can be passed straight to setAll.
struct EnvironmentCase {
    const char* language;  // LANGUAGE
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* code;
};

// gettext's order: the first entry of LANGUAGE the game has texts for, then
// the first set of LC_ALL, LC_MESSAGES and LANG.
TEST(LanguageTest, LanguageListsComeFirstAndTheFirstLanguageTheGameSpeaksWins) {
    // In "zh_TW:en:ja" the first entry is passed over, since the game has no texts for it, and
    // "en" wins before "ja" is reached. Empty entries, as in "::en_AU:ja", are skipped and do not
    // end the list. With no match anywhere the answer is "en".
    const std::vector<EnvironmentCase> cases = {
        {"ja", nullptr, nullptr, "en_US.UTF-8", "ja"},
        {"fr:de_DE:zh_CN:en", nullptr, nullptr, "en_US.UTF-8", "zh"},
        {"zh_SG", "en_GB.UTF-8", nullptr, nullptr, "zh"},
        {"zh-Hans:ja", nullptr, nullptr, nullptr, "zh"},
        {"zh_TW:en:ja", nullptr, nullptr, "ja_JP.UTF-8", "en"},
        {"zh-Hant:ja_JP", nullptr, nullptr, nullptr, "ja"},
        {"::en_AU:ja", nullptr, nullptr, "ja_JP.UTF-8", "en"},
        // Nothing in the list the game speaks: the locale decides.
        {"fr:de", nullptr, nullptr, "ja_JP.UTF-8", "ja"},
        {"", nullptr, "zh_CN.UTF-8", "ja_JP.UTF-8", "zh"},
        {nullptr, nullptr, nullptr, "zh_TW.UTF-8", "en"},
        {nullptr, nullptr, nullptr, "fr_FR.UTF-8", "en"},
        {nullptr, nullptr, nullptr, nullptr, "en"},
    };
    LocaleVariables variables;
    for (const EnvironmentCase& c : cases) {
        // The null checks are needed because a null pointer must not be appended to a std::string.
        SCOPED_TRACE(std::string("LANGUAGE=") + (c.language ? c.language : "(unset)") +
                     " LANG=" + (c.lang ? c.lang : "(unset)"));
        variables.setAll({c.language, c.lcAll, c.lcMessages, c.lang});
        EXPECT_EQ(currentLanguageCode(), c.code);
    }
}

// This is stricter than languageCodeFromLocale, which turns "zh_TW" into "zh"; here it gives
// nothing. A script outranks the territory: "zh_Hans_HK" counts although "zh_HK" does not. The
// empty string gives nothing here, while "C.UTF-8" gives "en".
TEST(LanguageTest, OnlySimplifiedChineseCountsAsTheGamesChinese) {
    const std::vector<std::pair<const char*, std::optional<std::string>>> cases = {
        {"zh", "zh"},          {"zh_CN.UTF-8", "zh"}, {"zh_SG", "zh"},       {"zh-Hans", "zh"},
        {"zh_Hans_HK", "zh"}, {"zh-Hans-CN", "zh"}, {"zh_TW", std::nullopt}, {"zh_HK.Big5", std::nullopt},
        {"zh-Hant", std::nullopt},    {"ja_JP.eucJP@x", "ja"}, {"en", "en"},     {"C.UTF-8", "en"},
        {"pt_BR", std::nullopt},      {"", std::nullopt},
    };
    for (const auto& [locale, code] : cases) {
        SCOPED_TRACE(locale);
        EXPECT_EQ(gameLanguageFromLocale(locale), code);
    }
}

} // namespace
