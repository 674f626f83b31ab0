/*
 * Turns one line of a headless script into a checked ScriptCommand or a message saying what is
 * wrong with it. parseScriptLine splits the line into words and looks the first up in the command
 * table, whose entry tells which arguments follow. Names with a count or notches go to parsers of
 * their own; the rest pass a shared count check, then become a key, a file name or range-checked
 * numbers. Nothing is run here.
 */
#include "host/HeadlessScript.h"

#include "host/HostLogRouting.h"

#include "engine/base/NumberText.h"

#include <cmath>
#include <map>
#include <sstream>

namespace host {
namespace {

using Kind = ScriptCommand::Kind;

// The shape of a command's arguments, which picks both the parser and the number ranges. Line is a
// drag: two points and a step count.
enum class Arguments { None, Point, Line, Count, Seconds, File, KeyName, NameAndOptionalCount, NameAndNotches };

// One row of the command table; usage is quoted at the end of the messages about wrong arguments.
struct Syntax {
    Kind kind;
    Arguments arguments;
    const char* usage;
};

// Built on the first call and kept for the whole run, so references to its rows stay valid. A new
// command needs a row here, and a new argument shape also needs its count in expectedCount.
const std::map<std::string, Syntax>& commands() {
    static const std::map<std::string, Syntax> table = {
        {"down", {Kind::Down, Arguments::Point, "down X Y"}},
        {"move", {Kind::Move, Arguments::Point, "move X Y"}},
        {"up", {Kind::Up, Arguments::Point, "up X Y"}},
        {"tap", {Kind::Tap, Arguments::Point, "tap X Y"}},
        {"drag", {Kind::Drag, Arguments::Line, "drag X1 Y1 X2 Y2 STEPS"}},
        {"frames", {Kind::Frames, Arguments::Count, "frames N"}},
        {"advance", {Kind::Advance, Arguments::Seconds, "advance S"}},
        {"background", {Kind::Background, Arguments::None, "background"}},
        {"foreground", {Kind::Foreground, Arguments::None, "foreground"}},
        {"away", {Kind::Away, Arguments::Seconds, "away S"}},
        {"key", {Kind::Key, Arguments::KeyName, "key escape|ctrl+q|f11|tab|shift+tab|up|down|left|right|enter|space|1|2|3|4|s"}},
        {"screenshot", {Kind::Screenshot, Arguments::File, "screenshot FILE"}},
        {"dump", {Kind::Dump, Arguments::File, "dump FILE"}},
        {"kill", {Kind::Kill, Arguments::None, "kill"}},
        {"press", {Kind::Press, Arguments::NameAndOptionalCount, "press NAME [N]"}},
        {"wheel", {Kind::Wheel, Arguments::NameAndNotches, "wheel NAME NOTCHES"}},
        {"ui", {Kind::Ui, Arguments::File, "ui FILE"}},
        {"quit", {Kind::Quit, Arguments::None, "quit"}},
    };
    return table;
}

// What a script can mean, so that a typing error cannot run for hours:
// `advance` and `frames` run every frame (a day is about a quarter of a
// minute of work), `away` only moves the clock, a drag is a gesture.
constexpr double kMaxAdvanceSeconds = 24 * 3600;
// 86400 seconds at 60 frames each make 5184000, the number spelt out in checkNumber's message;
// change them together.
constexpr double kMaxFrames = kMaxAdvanceSeconds * 60;
constexpr double kMaxDragSteps = 600;
constexpr double kMaxAwaySeconds = 10.0 * 365 * 24 * 3600;
constexpr double kMaxCoordinate = 100'000;
// More than a hand turns a wheel at once.
constexpr double kMaxNotches = 100;
// More shown nodes of one name than a screen could hold.
constexpr double kMaxNodeNumber = 10'000;

// Infinity and NaN are refused here because the range checks rely on it: comparisons such as NaN >
// limit are false, so a NaN coordinate would pass.
std::optional<double> toNumber(const std::string& token) {
    double value = 0;
    if (!engine::readWholeNumber(token, value) || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::size_t expectedCount(Arguments arguments) {
    switch (arguments) {
    case Arguments::None: return 0;
    case Arguments::Point: return 2;
    case Arguments::Line: return 5;
    case Arguments::Count: case Arguments::Seconds: case Arguments::File: case Arguments::KeyName: return 1;
    case Arguments::NameAndOptionalCount: case Arguments::NameAndNotches: return 2;
    }
    return 0;
}

// Why `value`, the `index`-th argument of `kind`, is not acceptable; empty
// when it is. Each reason says the range.
std::string checkNumber(Kind kind, Arguments arguments, std::size_t index, double value) {
    // Comparing with the floor catches fractions: 2.5 has the floor 2 and is refused, while 3.0
    // passes as 3.
    const auto whole = [&](double most, const char* range) -> std::string {
        if (value != std::floor(value) || value < 0 || value > most) return std::string("must be a whole number ") + range;
        return {};
    };
    if (arguments == Arguments::Count) return whole(kMaxFrames, "from 0 to 5184000 (a day of frames)");
    // Only the fifth number of a drag is a step count; the four before it fall through to the
    // coordinate check.
    if (arguments == Arguments::Line && index == 4) return whole(kMaxDragSteps, "of steps from 0 to 600");
    if (arguments == Arguments::Seconds) {
        // away has its own, larger limit: 100000 seconds is fine for it but too long for advance.
        // Fractions are allowed for both.
        if (kind == Kind::Away) {
            if (value < 0 || value > kMaxAwaySeconds) return "must be seconds from 0 to 315360000 (ten years)";
        } else if (value < 0 || value > kMaxAdvanceSeconds) {
            return "must be seconds from 0 to 86400 (a day)";
        }
        return {};
    }
    // What is left is a coordinate, which may be negative or fractional.
    if (std::fabs(value) > kMaxCoordinate) return "is not a coordinate from -100000 to 100000";
    return {};
}

ParsedLine fail(std::string message) { return {std::nullopt, std::move(message)}; }

// press NAME [N]: the N-th (from 1) shown node of that name.
ParsedLine parsePress(const std::vector<std::string>& tokens, const Syntax& syntax) {
    // The command word counts as a token, so two or three tokens mean one or two arguments.
    if (tokens.size() < 2 || tokens.size() > 3) {
        return fail("press takes a name and an optional count, got " + std::to_string(tokens.size() - 1) +
                    " argument(s) (usage: " + syntax.usage + ")");
    }
    ScriptCommand command;
    command.kind = syntax.kind;
    // The node's name travels in the file field, as it does for wheel.
    command.file = tokens[1];
    // Without a count the first node is meant; the number is stored either way, so a press command
    // has exactly one.
    double n = 1;
    if (tokens.size() == 3) {
        const auto value = toNumber(tokens[2]);
        if (!value || *value != std::floor(*value) || *value < 1 || *value > kMaxNodeNumber) {
            return fail(quotedScriptWord(tokens[2]) + " must be a whole number from 1 to 10000 (usage: " +
                        syntax.usage + ")");
        }
        n = *value;
    }
    command.numbers.push_back(n);
    return {command, ""};
}

// wheel NAME NOTCHES: the wheel over the first shown node of that name.
ParsedLine parseWheel(const std::vector<std::string>& tokens, const Syntax& syntax) {
    if (tokens.size() != 3) {
        return fail("wheel takes a name and notches, got " + std::to_string(tokens.size() - 1) +
                    " argument(s) (usage: " + syntax.usage + ")");
    }
    const auto notches = toNumber(tokens[2]);
    // Notches may be negative or fractional, unlike the count of press; only their size is
    // limited.
    if (!notches || std::fabs(*notches) > kMaxNotches) {
        return fail("\"" + tokens[2] + "\" must be notches from -100 to 100 (usage: " + syntax.usage + ")");
    }
    ScriptCommand command;
    command.kind = syntax.kind;
    command.file = tokens[1];
    command.numbers.push_back(*notches);
    return {command, ""};
}

} // namespace

std::string quotedScriptWord(std::string_view word) {
    // A long word is cut before it is escaped, so the cut cannot fall inside an escape sequence.
    // The length reported is that of the whole word before escaping.
    if (word.size() <= kShownWordLength) return "\"" + escapeForLogLine(word) + "\"";
    return "\"" + escapeForLogLine(word.substr(0, kShownWordLength)) + "\"... (" + std::to_string(word.size()) +
           " characters)";
}

ParsedLine parseScriptLine(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> tokens;
    for (std::string token; in >> token;) {
        // A # starts a comment only at the beginning of a word: "tap 10 20 # ok" keeps three
        // tokens, while "shot#1.png" stays whole. Words split at white space, so names cannot
        // contain spaces.
        if (token.starts_with('#')) break;
        tokens.push_back(token);
    }
    // A blank line or a pure comment gives neither a command nor a message.
    if (tokens.empty()) return {};

    const auto found = commands().find(tokens[0]);
    if (found == commands().end()) return fail("unknown command " + quotedScriptWord(tokens[0]));
    const Syntax& syntax = found->second;
    // These two shapes leave before the shared count check, which demands an exact number and
    // would refuse "press NAME" without its count.
    if (syntax.arguments == Arguments::NameAndOptionalCount) return parsePress(tokens, syntax);
    if (syntax.arguments == Arguments::NameAndNotches) return parseWheel(tokens, syntax);
    const std::size_t given = tokens.size() - 1;
    if (given != expectedCount(syntax.arguments)) {
        return fail(tokens[0] + " takes " + std::to_string(expectedCount(syntax.arguments)) +
                    " argument(s), got " + std::to_string(given) + " (usage: " + syntax.usage + ")");
    }

    ScriptCommand command;
    command.kind = syntax.kind;
    if (syntax.arguments == Arguments::KeyName) {
        const auto key = hostKeyNamed(tokens[1]);
        if (!key) return fail(quotedScriptWord(tokens[1]) + " is not a key (usage: " + syntax.usage + ")");
        command.key = *key;
        return {command, ""};
    }
    if (syntax.arguments == Arguments::File) {
        command.file = tokens[1];
        return {command, ""};
    }
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        const auto value = toNumber(tokens[i]);
        if (!value) return fail(quotedScriptWord(tokens[i]) + " is not a number (usage: " + syntax.usage + ")");
        // Tokens count from the command word, so i - 1 is the argument's index: in "drag 0 0 50 50
        // 10" the 10 is token 5 and index 4, the step count.
        if (auto why = checkNumber(syntax.kind, syntax.arguments, i - 1, *value); !why.empty()) {
            return fail(quotedScriptWord(tokens[i]) + " " + why + " (usage: " + syntax.usage + ")");
        }
        command.numbers.push_back(*value);
    }
    return {command, ""};
}

} // namespace host
