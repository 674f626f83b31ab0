#pragma once
// Runs a headless script line by line against a target.

#include "host/HeadlessScript.h"
#include "host/HeadlessTarget.h"

#include <istream>
#include <string>

namespace host {

struct ScriptResult {
    int exitCode = 0;   // 0 done, 2 stopped at a bad or failing line
    std::string error;  // "script.txt:3: ..." when stopped
    int linesRun = 0;
};

constexpr double kHeadlessFramesPerSecond = 60.0;

// `name` names the script in messages ("script.txt", "standard input").
ScriptResult runScript(std::istream& script, const std::string& name, HeadlessTarget& target);

// What running one command came to: true, or false with the reason.
struct CommandOutcome {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
};

CommandOutcome runCommand(const ScriptCommand& command, HeadlessTarget& target);

} // namespace host
