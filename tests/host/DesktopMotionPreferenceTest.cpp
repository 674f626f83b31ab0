// The desktop's wish for less motion: what GTK's settings.ini says of
// animations, read as GTK reads it, and what a run starts with for a player
// who has not chosen in the notebook.

#include "host/DesktopMotionPreference.h"
#include "host/HostSetup.h"

#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <sys/stat.h>

namespace {

// Each row is a whole settings.ini and the answer it must give. No value means the file settles
// nothing, which is different from false. A warning goes with every malformed file, while a file
// that merely leaves the key out stays silent.
TEST(DesktopMotionPreferenceTest, ReadsGtkEnableAnimationsAsGtkDoes) {
    const struct {
        const char* what;
        const char* text;
        std::optional<bool> setting;
        bool warns;
    } cases[] = {
        {"off", "[Settings]\ngtk-enable-animations=false\n", false, false},
        {"off as 0, blanks around", "[Settings]\n  gtk-enable-animations = 0 \r\n", false, false},
        {"on", "[Settings]\ngtk-theme-name=Adwaita\ngtk-enable-animations=true\n", true, false},
        {"on as 1", "[Settings]\ngtk-enable-animations=1", true, false},
        {"the last line wins", "[Settings]\ngtk-enable-animations=false\ngtk-enable-animations=true\n", true, false},
        {"a bad value put right later", "[Settings]\ngtk-enable-animations=no\ngtk-enable-animations=0\n", false,
         false},
        {"not said", "[Settings]\ngtk-theme-name=Adwaita\n", std::nullopt, false},
        {"an empty file", "", std::nullopt, false},
        {"comments and blank lines", "# gtk-enable-animations=false\n\n[Settings]\n#gtk-enable-animations=0\n",
         std::nullopt, false},
        {"another group", "[Other]\ngtk-enable-animations=false\n", std::nullopt, false},
        {"back in its group", "[Other]\nx=1\n[Settings]\ngtk-enable-animations=false\n", false, false},
        {"a key that only begins the same", "[Settings]\ngtk-enable-animations-x=false\n", std::nullopt, false},
        {"GLib's words only", "[Settings]\ngtk-enable-animations=False\n", std::nullopt, true},
        {"no value", "[Settings]\ngtk-enable-animations=\n", std::nullopt, true},
        {"a line that is no key", "[Settings]\ngtk-enable-animations=false\nnonsense\n", std::nullopt, true},
        {"a key before any group", "gtk-enable-animations=false\n", std::nullopt, true},
        {"an unclosed group", "[Settings\ngtk-enable-animations=false\n", std::nullopt, true},
        {"an empty key", "[Settings]\n=false\n", std::nullopt, true},
        {"bytes that are no text", "[Settings]\ngtk-enable-animations=\xff\xfe\n", std::nullopt, true},
    };
    for (const auto& c : cases) {
        // A new capture for each row, so the count below holds this row's lines alone.
        testsupport::LogCapture log;
        // The value is judged after the last line has won: "no" followed by "0" gives false
        // without a warning. A broken line spoils the whole file instead: false followed by
        // "nonsense" gives no value.
        EXPECT_EQ(host::gtkAnimationsSetting(c.text, "settings.ini"), c.setting) << c.what;
        EXPECT_EQ(log.lines.size(), c.warns ? 1u : 0u) << c.what;
        // EXPECT_EQ does not stop the test, so an empty log must be ruled out before lines[0] is
        // read.
        if (c.warns && !log.lines.empty()) {
            // rfind from position 0 can match only at the very start, so this is a prefix check.
            EXPECT_EQ(log.lines[0].rfind("settings.ini:", 0), 0u) << "names the file and line: " << log.lines[0];
        }
    }
}

// The run's default: the flag, else (never headless) the desktop's files
// under $XDG_CONFIG_HOME, else $HOME/.config.
class RunDefaultTest : public ::testing::Test {
protected:
    // Both variables are kept before the first is overwritten, or the temporary folder would be
    // restored as the player's own. HOME is kept too because one test changes and then removes it.
    void SetUp() override {
        keep("XDG_CONFIG_HOME", keptConfig_);
        keep("HOME", keptHome_);
        ::setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    }
    void TearDown() override {
        restore("XDG_CONFIG_HOME", keptConfig_);
        restore("HOME", keptHome_);
    }
    // The folder comes first, as an ofstream creates none. The stream is a temporary that closes
    // at the end of its statement, so the text is on disk before the next call reads it. A second
    // write to the same folder replaces the first.
    void writeSettings(const std::string& folder, const std::string& text) const {
        std::filesystem::create_directories(config.path() / folder);
        std::ofstream(config.path() / folder / "settings.ini") << text;
    }
    static bool byDefault(bool flag, bool headless) {
        host::HostOptions options;
        options.reducedMotion = flag;
        options.headless = headless;
        return host::reducedMotionByDefault(options);
    }

    testsupport::TempDir config;

private:
    // The value is copied into a string because the pointer from getenv may not survive a later
    // setenv. A variable that was not set leaves kept empty.
    static void keep(const char* name, std::optional<std::string>& kept) {
        if (const char* value = std::getenv(name)) kept = value;
    }
    // A variable that was unset must be unset again: an empty string would be a different
    // environment for the tests that follow.
    static void restore(const char* name, const std::optional<std::string>& kept) {
        if (kept) {
            ::setenv(name, kept->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    std::optional<std::string> keptConfig_;
    std::optional<std::string> keptHome_;
};

TEST_F(RunDefaultTest, TheFlagOrInAWindowTheDesktopsFilesTurnItOn) {
    EXPECT_FALSE(byDefault(false, false)) << "no settings file";
    EXPECT_TRUE(byDefault(true, false));
    EXPECT_TRUE(byDefault(true, true));
    writeSettings("gtk-3.0", "[Settings]\ngtk-enable-animations=false\n");
    EXPECT_TRUE(byDefault(false, false));
    EXPECT_FALSE(byDefault(false, true)) << "a headless run plays alike everywhere";
    writeSettings("gtk-3.0", "[Settings]\ngtk-enable-animations=true\n");
    EXPECT_FALSE(byDefault(false, false));
    writeSettings("gtk-4.0", "[Settings]\ngtk-enable-animations=0\n");
    EXPECT_TRUE(byDefault(false, false)) << "either file turning them off";
}

// A relative XDG_CONFIG_HOME is passed over and HOME's .config is read in its place. With HOME
// gone as well, no folder is left to look in.
TEST_F(RunDefaultTest, WithoutAnAbsoluteConfigHomeItLooksInHomesConfig) {
    ::setenv("XDG_CONFIG_HOME", "relative/folder", 1);
    ::setenv("HOME", (config.path() / "home").c_str(), 1);
    std::filesystem::create_directories(config.path() / "home/.config/gtk-3.0");
    std::ofstream(config.path() / "home/.config/gtk-3.0/settings.ini") << "[Settings]\ngtk-enable-animations=0\n";
    EXPECT_TRUE(byDefault(false, false));
    ::unsetenv("HOME");
    EXPECT_FALSE(byDefault(false, false)) << "no home: nothing to read";
}

TEST_F(RunDefaultTest, AFolderOrAFifoInTheFilesPlaceSaysNothing) {
    // This makes a directory that is itself named settings.ini.
    std::filesystem::create_directories(config.path() / "gtk-3.0/settings.ini");
    const std::string fifo = (config.path() / "gtk-4.0").string();
    std::filesystem::create_directories(fifo);
    // Opening a FIFO for reading normally blocks until a writer comes, and none ever does here, so
    // a plain open would hang the test.
    ASSERT_EQ(::mkfifo((fifo + "/settings.ini").c_str(), 0600), 0);
    testsupport::LogCapture log;
    EXPECT_FALSE(byDefault(false, false)) << "and it does not wait on the FIFO";
    EXPECT_TRUE(log.lines.empty());
}

} // namespace
