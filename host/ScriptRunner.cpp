/*
 * Plays a headless script against a target, turning each line into calls on it. runScript reads
 * and parses the lines in order, hands each command to runCommand, and stops at the first line
 * that is malformed or fails. Gestures run frames between touch down and touch up, so the target
 * gets to process the press before the release.
 */
#include "host/ScriptRunner.h"

#include <cmath>

namespace host {
namespace {

using Kind = ScriptCommand::Kind;

void runFrames(HeadlessTarget& target, long long count) {
    for (long long i = 0; i < count; ++i) target.runFrame();
}

// Takes five numbers: start x and y, end x and y, and the steps. From x 0 to 100 in 4 steps it
// moves to 25, 50, 75 and 100, a frame before each move and one before the release. With 0 steps
// there is no move, just one frame.
void drag(HeadlessTarget& target, const std::vector<double>& n) {
    const float x1 = static_cast<float>(n[0]), y1 = static_cast<float>(n[1]);
    const float x2 = static_cast<float>(n[2]), y2 = static_cast<float>(n[3]);
    const int steps = static_cast<int>(n[4]);
    target.touchDown(x1, y1);
    for (int i = 1; i <= steps; ++i) {
        target.runFrame();
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        target.touchMove(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
    }
    target.runFrame();
    target.touchUp(x2, y2);
}

CommandOutcome written(bool ok, const std::string& file) {
    if (ok) return {};
    return {false, "could not write " + quotedScriptWord(file) + " (see the log line above)"};
}

// The release uses the centre found at the start, even if the frame in between moved the node.
CommandOutcome press(HeadlessTarget& target, const std::string& name, int n) {
    const auto centre = target.findShownNode(name, n);
    if (!centre) {
        return {false,
                "no shown node " + quotedScriptWord(name) + (n > 1 ? " number " + std::to_string(n) : std::string())};
    }
    target.touchDown(centre->x, centre->y);
    target.runFrame();
    target.touchUp(centre->x, centre->y);
    return {};
}

// Unlike press, this runs no frame; the script has to ask for one.
CommandOutcome wheel(HeadlessTarget& target, const std::string& name, float notches) {
    const auto centre = target.findShownNode(name, 1);
    if (!centre) return {false, "no shown node \"" + name + "\""};
    target.scrollWheel(centre->x, centre->y, notches);
    return {};
}

} // namespace

CommandOutcome runCommand(const ScriptCommand& command, HeadlessTarget& target) {
    const auto& n = command.numbers;
    // Read only when called, because a command without numbers has nothing at these indexes.
    const auto x = [&] { return static_cast<float>(n[0]); };
    const auto y = [&] { return static_cast<float>(n[1]); };
    switch (command.kind) {
    case Kind::Down: target.touchDown(x(), y()); break;
    case Kind::Move: target.touchMove(x(), y()); break;
    case Kind::Up: target.touchUp(x(), y()); break;
    case Kind::Tap:
        target.touchDown(x(), y());
        target.runFrame();
        target.touchUp(x(), y());
        break;
    case Kind::Drag: drag(target, n); break;
    case Kind::Frames: runFrames(target, static_cast<long long>(n[0])); break;
    // Rounded to the nearest frame: 0.33 seconds is 19.8 frames and runs 20.
    case Kind::Advance: runFrames(target, std::llround(n[0] * kHeadlessFramesPerSecond)); break;
    case Kind::Background: target.enterBackground(); break;
    case Kind::Foreground: target.enterForeground(); break;
    // The time passes while in the background, and no frame runs before the return.
    case Kind::Away:
        target.enterBackground();
        target.passTime(n[0]);
        target.enterForeground();
        break;
    case Kind::Screenshot: return written(target.screenshot(command.file), command.file);
    case Kind::Dump: return written(target.dump(command.file), command.file);
    case Kind::Ui: return written(target.writeUi(command.file), command.file);
    case Kind::Press: return press(target, command.file, static_cast<int>(n[0]));
    case Kind::Wheel: return wheel(target, command.file, static_cast<float>(n[0]));
    case Kind::Key: target.pressKey(command.key); break;
    case Kind::Kill: target.killProcess();
    // runScript ends on this command before it gets here; called directly, it does nothing.
    case Kind::Quit: break;
    }
    return {};
}

ScriptResult runScript(std::istream& script, const std::string& name, HeadlessTarget& target) {
    ScriptResult result;
    int lineNumber = 0;
    for (std::string line; std::getline(script, line);) {
        ++lineNumber;
        const std::string where = name + ":" + std::to_string(lineNumber) + ": ";
        const ParsedLine parsed = parseScriptLine(line);
        if (!parsed.error.empty()) return {2, where + parsed.error, result.linesRun};
        // A line without a command is not counted in linesRun, but it does count in the line
        // numbers of messages.
        if (!parsed.command) continue;
        if (parsed.command->kind == Kind::Quit) break;
        // The quit key is run and counted before the script ends, while the quit command ends it
        // uncounted.
        const bool closes = parsed.command->kind == Kind::Key && parsed.command->key == HostKey::Quit;
        if (const CommandOutcome outcome = runCommand(*parsed.command, target); !outcome) {
            return {2, where + outcome.error, result.linesRun};
        }
        ++result.linesRun;
        if (closes) break;
    }
    return result;
}

} // namespace host
