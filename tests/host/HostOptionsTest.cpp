/*
 * Feeds argument lists to parseHostOptions() and checks the outcome, which is either a set of
 * options or an error text. The accepted lists check defaults, both spellings of a value and the
 * save commands; the refused ones check that the reason names the problem. The last test ties the
 * help text to the options and script commands, so a new one should be added to its list too.
 */
#include "host/HostOptions.h"

#include <gtest/gtest.h>

namespace {

using host::parseHostOptions;

// An empty command line is valid. Options that were not given must stay recognisable as such,
// because other settings then decide in their place.
TEST(HostOptionsTest, DefaultsToThePortraitWindow) {
    const auto parsed = parseHostOptions({});
    // Stops the test here on failure, as the lines below dereference the options.
    ASSERT_TRUE(parsed.options);
    EXPECT_FALSE(parsed.options->headless);
    EXPECT_EQ(parsed.options->windowWidth, 450);
    EXPECT_EQ(parsed.options->windowHeight, 800);
    EXPECT_FALSE(parsed.options->windowSizeGiven) << "the saved or fitted place then";
    EXPECT_FALSE(parsed.options->seed);
    EXPECT_FALSE(parsed.options->showRedraws);
    EXPECT_FALSE(parsed.options->reducedMotion) << "the notebook's switch, else the desktop's preference";
}

// A value may follow as the next argument or after an equals sign, and the two forms can be mixed
// in one command line.
TEST(HostOptionsTest, ReadsEveryOptionInBothSpellings) {
    const auto parsed = parseHostOptions({"--headless", "--script", "run.txt", "--writable-dir=/tmp/w",
                                          "--data-dir", "d", "--language", "zh-Hans", "--seed=4294967295",
                                          "--window-size", "600x900", "--show-redraws", "--reduced-motion"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const auto& o = *parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scriptPath, "run.txt");
    EXPECT_EQ(o.writableDir, "/tmp/w");
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_EQ(o.language, "zh-Hans");
    // The largest seed that fits 32 bits, 2^32 - 1. The next number up is among the refused values
    // below.
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.windowWidth, 600);
    EXPECT_EQ(o.windowHeight, 900);
    // The flag is needed because the size alone can't tell a default from a request: asking for
    // 450x800 gives the same numbers as asking for nothing.
    EXPECT_TRUE(o.windowSizeGiven);
    EXPECT_TRUE(o.showRedraws);
    EXPECT_TRUE(o.reducedMotion);
}

// A save command and its argument are stored apart from the other options and can stand beside
// --writable-dir. --list-backups takes no argument and leaves it empty.
TEST(HostOptionsTest, ReadsOneSaveCommandWithItsArgument) {
    const struct {
        std::vector<std::string> arguments;
        host::SaveCommand command;
        const char* argument;
    } cases[] = {
        {{"--export-save", "game.export"}, host::SaveCommand::kExport, "game.export"},
        {{"--writable-dir", "w", "--import-save=game.export"}, host::SaveCommand::kImport, "game.export"},
        {{"--list-backups"}, host::SaveCommand::kListBackups, ""},
        {{"--restore-backup", "store-20261224-000000.store"}, host::SaveCommand::kRestoreBackup,
         "store-20261224-000000.store"},
    };
    for (const auto& c : cases) {
        const auto parsed = parseHostOptions(c.arguments);
        ASSERT_TRUE(parsed.options) << parsed.error;
        EXPECT_EQ(parsed.options->saveCommand, c.command) << c.arguments.back();
        EXPECT_EQ(parsed.options->saveCommandArgument, c.argument);
    }
}

// Covers unknown options, missing values, values out of range and options that exclude each other.
// Each must leave options empty, so a caller can't go on with a half-read command line.
TEST(HostOptionsTest, RejectsBadCommandLinesWithAReason) {
    struct Case {
        std::vector<std::string> arguments;
        // Only a part of the error text, so its wording around this part may change.
        const char* reason;
    };
    // The numbers sit at the edges: 4294967296 is one more than the largest seed, and "12abc"
    // begins with a valid number but has to be refused as a whole. "10x10" is well formed and
    // refused for its size.
    const Case cases[] = {
        {{"--fullscreen"}, "unknown option \"--fullscreen\""},
        {{"--seed"}, "needs a value"},
        {{"--seed", "-1"}, "bad value \"-1\" for --seed"},
        {{"--seed", "4294967296"}, "bad value"},
        {{"--seed", "12abc"}, "bad value"},
        {{"--language", "fr"}, "bad value \"fr\" for --language"},
        {{"--window-size", "450"}, "bad value"},
        {{"--window-size", "10x10"}, "bad value"},
        {{"--writable-dir="}, "bad value"},
        {{"--script", "a.txt"}, "--script needs --headless"},
        {{"--export-save"}, "needs a value"},
        {{"--export-save", "a", "--import-save", "b"}, "only one save command at a time"},
        {{"--list-backups", "--restore-backup", "x"}, "only one save command at a time"},
        {{"--headless", "--list-backups"}, "not with --headless"},
    };
    for (const Case& c : cases) {
        const auto parsed = parseHostOptions(c.arguments);
        EXPECT_FALSE(parsed.options) << c.arguments[0];
        EXPECT_NE(parsed.error.find(c.reason), std::string::npos) << parsed.error;
    }
}

TEST(HostOptionsTest, HelpExplainsEveryOptionAndCommand) {
    const std::string usage = host::hostUsage();
    // Each word is searched for as written, including the names of its arguments, so "drag X1 Y1
    // X2 Y2 STEPS" must appear in the usage with exactly this spacing.
    for (const char* word : {"--headless", "--script", "--writable-dir", "--data-dir", "--language", "--seed",
                             "--window-size", "--reduced-motion", "gtk-enable-animations", "--help", "--version", "down X Y", "move X Y", "up X Y", "tap X Y",
                             "drag X1 Y1 X2 Y2 STEPS", "frames N", "advance S", "background", "foreground",
                             "away S", "screenshot FILE", "dump FILE", "quit", "VELUNE_WRITABLE_DIR", "--export-save FILE",
                             "--import-save FILE", "--list-backups", "--restore-backup NAME"}) {
        EXPECT_NE(usage.find(word), std::string::npos) << word;
    }
    // Asking for help is a successful parse that sets a flag, not an error.
    EXPECT_TRUE(parseHostOptions({"-h"}).options->showHelp);
}

} // namespace
