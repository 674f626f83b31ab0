// The game's language: the locale's, unless an override is set.

#include "engine/base/Language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace engine;

// One locale name with the two answers expected for it: the language code and the type made from
// that code.
struct LocaleCase {
    const char* locale;
    const char* code;
    LanguageType type;
};

TEST(LanguageTest, LocalesGiveLanguageCodesAndTypes) {
    // Territory, encoding and modifier do not count: zh_TW and zh-Hans both give zh. C and POSIX
    // name no language and give en, while fr keeps its code but has only the type Other.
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

TEST(LanguageTest, TheLanguageFollowsTheLocaleVariablesUnlessOverridden) {
    // The value is copied into a string because the pointer from getenv may stop being valid once
    // the variable is changed.
    const auto save = [](const char* name) {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    // The order must match names below, as the restoring loop pairs the two by index.
    const auto saved = std::vector{save("LC_ALL"), save("LC_MESSAGES"), save("LANG")};
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

    ::unsetenv("LC_ALL");
    ::setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
    ::setenv("LANG", "en_US.UTF-8", 1);
    // LC_MESSAGES wins over LANG here, and LC_ALL over both below. The changed answer also shows
    // that the language is read again after the environment changes.
    EXPECT_EQ(currentLanguage(), LanguageType::Japanese);
    ::setenv("LC_ALL", "zh_CN.UTF-8", 1);
    EXPECT_EQ(currentLanguage(), LanguageType::Chinese);
    setLanguageOverride("en");
    EXPECT_EQ(currentLanguageCode(), "en");
    setLanguageOverride("");
    // The answer is back to zh from LC_ALL, so the override had only covered the locale.
    EXPECT_EQ(currentLanguageCode(), "zh");

    // A variable that was unset before is removed again, not left empty. The checks above are
    // EXPECTs, which do not end the test, so a failed one still reaches this loop.
    for (std::size_t i = 0; i < saved.size(); ++i) {
        if (saved[i]) {
            ::setenv(names[i], saved[i]->c_str(), 1);
        } else {
            ::unsetenv(names[i]);
        }
    }
}

} // namespace
