#pragma once
// The script language of headless runs: one command a line, '#' starts a
// comment. Parsing checks every argument, so a script stops at its first
// bad line with the line number and a clear message.

#include "host/HostKeys.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

struct ScriptCommand {
    enum class Kind {
        Down, Move, Up, Tap, Drag, Frames, Advance, Background, Foreground, Away, Key, Screenshot, Dump, Kill, Press,
        Wheel, Ui, Quit
    };

    Kind kind = Kind::Quit;
    std::vector<double> numbers; // coordinates, counts or seconds, as the command takes them; press: N; wheel: notches
    std::string file;            // screenshot, dump and ui; press and wheel: the node's name
    HostKey key = HostKey::Back; // key
};

struct ParsedLine {
    std::optional<ScriptCommand> command; // empty for blank and comment lines, and on an error
    std::string error;                    // set on an error
};

ParsedLine parseScriptLine(const std::string& line);

// A word of a script as an error message shows it: in quotes, control
// characters escaped, and cut after kShownWordLength characters, so that a
// line of a megabyte still gives one readable error line.
inline constexpr std::size_t kShownWordLength = 40;
std::string quotedScriptWord(std::string_view word);

} // namespace host
