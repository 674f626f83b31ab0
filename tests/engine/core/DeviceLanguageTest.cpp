/*
 * Checks how the device language is picked from the process's locale variables, and that an
 * override goes before them. A guard object saves the three variables, each case sets them as it
 * needs, and the guard's destructor puts them back so that other tests see the original
 * environment. The override is not part of what the guard restores, so the test that sets it also
 * has to clear it.
 */
#include "engine/core/DeviceLanguage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets the three locale variables for one case and puts them back afterwards.
class LocaleEnvironment {
public:
    // Copies the values, as the pointers from getenv may not outlive a later change. An unset
    // variable is kept as nullopt, apart from one that is set but empty.
    LocaleEnvironment() {
        for (int i = 0; i < 3; ++i) {
            const char* value = std::getenv(kNames[i]);
            saved_[i] = value ? std::optional<std::string>(value) : std::nullopt;
        }
    }
    // Restoring in the destructor also covers a test that returns early.
    ~LocaleEnvironment() {
        for (int i = 0; i < 3; ++i) set(kNames[i], saved_[i] ? saved_[i]->c_str() : nullptr);
    }
    // A copy would restore the variables a second time, perhaps in the middle of another case.
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

    void setAll(const char* lcAll, const char* lcMessages, const char* lang) {
        set("LC_ALL", lcAll);
        set("LC_MESSAGES", lcMessages);
        set("LANG", lang);
    }

private:
    // A null value removes the variable, which lets the table tell unset from empty.
    static void set(const char* name, const char* value) {
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::optional<std::string> saved_[3];
};

TEST(DeviceLanguageTest, ReadsTheFirstLocaleVariableThatIsSet) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* language;
    };
    LocaleEnvironment environment;
    // The rows show the order LC_ALL, LC_MESSAGES, LANG: with all three set, fr from LC_ALL wins.
    // With none set the answer is en, the same as for the C and POSIX locales.
    for (const Case& c : {
             Case{nullptr, nullptr, "ja_JP.UTF-8", "ja"},
             Case{nullptr, "zh_TW.UTF-8", "ja_JP.UTF-8", "zh"},
             Case{"fr_FR@euro", "zh_TW.UTF-8", "ja_JP.UTF-8", "fr"},
             Case{"", "", "zh_CN", "zh"},
             Case{nullptr, nullptr, "C.UTF-8", "en"},
             Case{nullptr, nullptr, "POSIX", "en"},
             Case{nullptr, nullptr, nullptr, "en"},
         }) {
        environment.setAll(c.lcAll, c.lcMessages, c.lang);
        EXPECT_EQ(engine::deviceLanguage(), c.language) << (c.lang ? c.lang : "(no LANG)");
    }
}

TEST(DeviceLanguageTest, AnOverrideWinsUntilCleared) {
    LocaleEnvironment environment;
    environment.setAll(nullptr, nullptr, "ja_JP.UTF-8");
    // The override beats a valid ja locale, and after it is cleared ja returns although the
    // environment was not set again.
    engine::setDeviceLanguageOverride("zh");
    EXPECT_EQ(engine::deviceLanguage(), "zh");
    engine::setDeviceLanguageOverride("");
    EXPECT_EQ(engine::deviceLanguage(), "ja");
}

} // namespace
