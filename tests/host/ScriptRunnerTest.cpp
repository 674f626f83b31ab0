/*
 * Feeds small scripts to the script runner and compares what reaches a target that only records,
 * so no game or window is needed. run() hands the text to runScript() under the name test.script,
 * which the expected errors carry. The target turns calls into entries in events, in order, and a
 * test checks them along with the exit code and the error. Exit code 0 covers a script that
 * finishes or quits; 2 covers a bad line or an output that cannot be written. A script stops at
 * its first error, so nothing later may show in the list.
 */
#include "host/ScriptRunner.h"

#include <gtest/gtest.h>

#include <map>

#include <sstream>
#include <stdexcept>

namespace {

using host::parseScriptLine;
using host::runScript;

// Records what a script does, one word an event; frames are counted.
class RecordingTarget : public host::HeadlessTarget {
public:
    void touchDown(float x, float y) override { add("down", x, y); }
    void touchMove(float x, float y) override { add("move", x, y); }
    void touchUp(float x, float y) override { add("up", x, y); }
    void runFrame() override {
        // A frame directly after a frame raises the count in the last entry instead of adding one,
        // so 32 frames in a row read frame*32. Another event in between starts the count again at
        // 1.
        if (!events.empty() && events.back().starts_with("frame")) {
            events.back() = "frame*" + std::to_string(++frameRun);
        } else {
            frameRun = 1;
            events.push_back("frame*1");
        }
    }
    void enterBackground() override { events.push_back("background"); }
    void enterForeground() override { events.push_back("foreground"); }
    void passTime(double seconds) override { events.push_back("pass " + std::to_string(int(seconds))); }
    void pressKey(host::HostKey key) override {
        static const std::map<host::HostKey, std::string> names = {
            {host::HostKey::Back, "key back"}, {host::HostKey::Quit, "key quit"}, {host::HostKey::FullScreen, "key f11"},
            {host::HostKey::Left, "key left"}, {host::HostKey::Right, "key right"}, {host::HostKey::Up, "key up"},
            {host::HostKey::Down, "key down"}, {host::HostKey::Tab, "key tab"}, {host::HostKey::ShiftTab, "key shift+tab"},
            {host::HostKey::Enter, "key enter"}, {host::HostKey::Space, "key space"}};
        // at() throws for a key that is not in the table, so a further key used by a test needs an
        // entry here first.
        events.push_back(names.at(key));
    }
    void scrollWheel(float x, float y, float notches) override {
        add("wheel", x, y);
        // add() has just pushed the entry, so back() is that one and the notches go on its end, as
        // in "wheel 7,8 -2".
        events.back() += " " + std::to_string(static_cast<int>(notches));
    }
    // The caller is promised no return, and throwing keeps that promise without ending the test
    // program.
    [[noreturn]] void killProcess() override { throw std::runtime_error("killed"); }
    bool screenshot(const std::string& file) override { return write("screenshot " + file); }
    bool dump(const std::string& file) override { return write("dump " + file); }
    bool writeUi(const std::string& file) override { return write("ui " + file); }
    // Two shown nodes called "button_ok", one "button_back".
    std::optional<engine::Vec2> findShownNode(const std::string& name, int n) override {
        // n counts from 1, so the two nodes sit at 100,50 and 200,50, and asking for a third finds
        // nothing.
        if (name == "button_ok" && n <= 2) return engine::Vec2(100.0f * static_cast<float>(n), 50.0f);
        if (name == "button_back" && n == 1) return engine::Vec2(7.0f, 8.0f);
        return std::nullopt;
    }

    std::vector<std::string> events;
    // Set to false to make the screenshot, dump and ui calls report failure; they are still
    // recorded.
    bool writesSucceed = true;

private:
    // Fractions are cut off, not rounded: 9.9 would be recorded as 9, so choose coordinates that
    // come out whole.
    void add(const char* what, float x, float y) {
        events.push_back(std::string(what) + " " + std::to_string(int(x)) + "," + std::to_string(int(y)));
    }
    bool write(std::string what) {
        events.push_back(std::move(what));
        return writesSucceed;
    }
    int frameRun = 0;
};

host::ScriptResult run(const std::string& script, RecordingTarget& target) {
    std::istringstream in(script);
    return runScript(in, "test.script", target);
}

TEST(ScriptRunnerTest, CommandsExpandIntoTouchesFramesAndLifecycle) {
    RecordingTarget target;
    const auto result = run("# a whole run\n"
                            "\n"
                            "tap 100 200   # on the cat\n"
                            "drag 0 0 30 60 3\n"
                            "frames 2\n"
                            "advance 0.5\n"
                            "away 95\n"
                            "down 1 2\nmove 3 4\nup 5 6\n"
                            "background\nforeground\n"
                            "screenshot shot.png\n"
                            "dump state.json\n",
                            target);
    EXPECT_EQ(result.exitCode, 0) << result.error;
    // The comment and the blank line are not counted; the twelve commands are.
    EXPECT_EQ(result.linesRun, 12);
    // A tap holds the touch for one frame. The drag in three steps moves a third of the way each
    // time, to 10,20 then 20,40 then 30,60, with a frame after the touch and after each move. The
    // moves in between keep those frames from folding together. "away 95" becomes background, 95
    // seconds and foreground.
    EXPECT_EQ(target.events,
              (std::vector<std::string>{"down 100,200", "frame*1", "up 100,200",
                                        "down 0,0", "frame*1", "move 10,20", "frame*1", "move 20,40", "frame*1",
                                        "move 30,60", "frame*1", "up 30,60",
                                        "frame*32", // frames 2 + advance 0.5 (30 frames)
                                        "background", "pass 95", "foreground",
                                        "down 1,2", "move 3,4", "up 5,6", "background", "foreground",
                                        "screenshot shot.png", "dump state.json"}));
}

TEST(ScriptRunnerTest, PressTapsTheCentreOfTheNthShownNodeAndUiWritesTheList) {
    RecordingTarget target;
    const auto result = run("press button_ok\npress button_ok 2\npress button_back # closes\nui shown.json\n", target);
    EXPECT_EQ(result.exitCode, 0) << result.error;
    EXPECT_EQ(target.events, (std::vector<std::string>{"down 100,50", "frame*1", "up 100,50", "down 200,50", "frame*1",
                                                       "up 200,50", "down 7,8", "frame*1", "up 7,8", "ui shown.json"}));
}

TEST(ScriptRunnerTest, QuitEndsTheScript) {
    RecordingTarget target;
    // The last word is no command, but the script has ended before that line is judged, so the
    // exit code stays 0.
    const auto result = run("background\nquit\nforeground\nnonsense\n", target);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(target.events, std::vector<std::string>{"background"});
}

TEST(ScriptRunnerTest, KeysReachTheTargetAndCtrlQEndsTheScriptLikeTheCloseButton) {
    RecordingTarget target;
    const auto result = run("key escape\nkey f11\nkey tab\nkey shift+tab\nkey up\nkey down\nkey left\nkey right\n"
                            "key enter\nkey space\nkey ctrl+q\nforeground\n",
                            target);
    EXPECT_EQ(result.exitCode, 0) << result.error;
    // Ctrl+Q arrives as an event of its own and then ends the script, unlike the quit command,
    // which leaves no entry. The foreground line is not run.
    EXPECT_EQ(target.events,
              (std::vector<std::string>{"key back", "key f11", "key tab", "key shift+tab", "key up", "key down", "key left",
                                        "key right", "key enter", "key space", "key quit"}));
}

TEST(ScriptRunnerTest, TheWheelTurnsOverTheCentreOfTheFirstShownNodeOfItsName) {
    RecordingTarget target;
    const auto result = run("wheel button_back -2\nwheel button_ok 3\n", target);
    EXPECT_EQ(result.exitCode, 0) << result.error;
    EXPECT_EQ(target.events, (std::vector<std::string>{"wheel 7,8 -2", "wheel 100,50 3"}));
}

TEST(ScriptRunnerTest, KillEndsTheProcessWithoutAnotherCommand) {
    RecordingTarget target;
    // The exception from killProcess() passes through runScript() uncaught, which lets the test
    // see that the script went no further.
    EXPECT_THROW(run("frames 1\nkill\nbackground\n", target), std::runtime_error);
    EXPECT_EQ(target.events, std::vector<std::string>{"frame*1"});
}

TEST(ScriptRunnerTest, ABadLineStopsWithItsNumberAndReason) {
    struct Case {
        const char* line;
        const char* reason;
    };
    // Each reason is a part of the message, not the whole. Several limits are tried one past the
    // edge: 5184000 frames are 86400 seconds at 60 a second, and 315360000 seconds are ten years
    // of 365 days. That last number is also tried on advance, which has a smaller limit of its
    // own, one day.
    const Case cases[] = {
        {"jump 1 2", "unknown command \"jump\""},
        {"tap 1", "tap takes 2 argument(s), got 1 (usage: tap X Y)"},
        {"tap 1 2 3", "got 3"},
        {"tap one 2", "\"one\" is not a number"},
        {"tap 1 nan", "\"nan\" is not a number"},
        {"tap 1e9 2", "is not a coordinate from -100000 to 100000"},
        {"frames -1", "must be a whole number"},
        {"frames 5184001", "must be a whole number from 0 to 5184000 (a day of frames)"},
        {"drag 0 0 1 1 601", "must be a whole number of steps from 0 to 600"},
        {"advance 86401", "must be seconds from 0 to 86400 (a day)"},
        {"advance 315360000", "must be seconds from 0 to 86400"},
        {"away 315360001", "must be seconds from 0 to 315360000 (ten years)"},
        {"frames 2.5", "must be a whole number"},
        {"drag 0 0 1 1 0.5", "must be a whole number"},
        {"advance -3", "must be seconds"},
        {"away 1e12", "must be seconds"},
        {"screenshot", "screenshot takes 1 argument(s), got 0"},
        {"dump a b", "got 2"},
        {"quit now", "quit takes 0"},
        {"TAP 1 2", "unknown command \"TAP\""},
        {"key return", "\"return\" is not a key (usage: key escape|ctrl+q|f11|tab|shift+tab|up|down|left|right|enter|space|1|2|3|4|s)"},
        {"wheel button_ok", "wheel takes a name and notches, got 1"},
        {"wheel button_ok 101", "must be notches from -100 to 100"},
        {"wheel button_ok up", "must be notches from -100 to 100"},
        {"wheel button_cat 1", "no shown node \"button_cat\""},
        {"key", "key takes 1 argument(s), got 0"},
        {"press", "press takes a name and an optional count, got 0"},
        {"press button_ok 1 2", "got 3"},
        {"press button_ok 0", "must be a whole number from 1"},
        {"press button_ok 1.5", "must be a whole number from 1"},
        {"press button_ok 3", "no shown node \"button_ok\" number 3"},
        {"press button_cat", "no shown node \"button_cat\""},
        {"ui", "ui takes 1 argument(s), got 0"},
    };
    for (const Case& c : cases) {
        RecordingTarget target;
        // The bad line is the third, after a comment, so the number in the error counts lines of
        // the script and not commands. The background line shows whether the script went on.
        const auto result = run(std::string("frames 1\n# fine so far\n") + c.line + "\nbackground\n", target);
        EXPECT_EQ(result.exitCode, 2) << c.line;
        EXPECT_EQ(result.error.rfind("test.script:3: ", 0), 0u) << result.error;
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
        EXPECT_EQ(target.events, std::vector<std::string>{"frame*1"}) << "nothing after the bad line runs";
    }
}

// A line of a megabyte is one short error line, whichever word is too long,
// and what a terminal would take as a control sequence is shown escaped.
TEST(ScriptRunnerTest, ALongOrStrangeWordIsShownCutAndEscaped) {
    // 1 << 20 is 1048576 characters; the error shows the first 40 and the count.
    const std::string huge(1 << 20, 'x');
    const struct {
        std::string line;
        std::string shown;
    } cases[] = {
        {huge, "unknown command \"" + huge.substr(0, 40) + "\"... (1048576 characters)"},
        {"tap 1 " + huge, "\"" + huge.substr(0, 40) + "\"... (1048576 characters) is not a number (usage: tap X Y)"},
        {"press " + huge, "no shown node \"" + huge.substr(0, 40) + "\"... (1048576 characters)"},
        {"jump\x1b[2J", "unknown command \"jump\\x1b[2J\""},
    };
    for (const auto& c : cases) {
        RecordingTarget target;
        const auto result = run(c.line + "\n", target);
        EXPECT_EQ(result.exitCode, 2);
        // The whole error is compared, so nothing more of the long word can follow, and the escape
        // byte has to come out as four visible characters.
        EXPECT_EQ(result.error, "test.script:1: " + c.shown);
    }
}

TEST(ScriptRunnerTest, AnOutputThatCannotBeWrittenStopsTheScript) {
    RecordingTarget target;
    target.writesSucceed = false;
    const auto result = run("screenshot /no/such/dir/x.png\nbackground\n", target);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.error.find("test.script:1: could not write \"/no/such/dir/x.png\""), std::string::npos);
    // The one event is the failed screenshot itself, so background did not run.
    EXPECT_EQ(target.events.size(), 1u);
}

TEST(ScriptRunnerTest, CommentsAndBlankLinesParseToNothing) {
    // No command and no error together mean that there is nothing to do; a bad line would leave
    // its reason in error.
    for (const char* line : {"", "   ", "# tap 1 2", "\t# x", "#"}) {
        const auto parsed = parseScriptLine(line);
        EXPECT_FALSE(parsed.command) << line;
        EXPECT_TRUE(parsed.error.empty()) << line;
    }
}

} // namespace
