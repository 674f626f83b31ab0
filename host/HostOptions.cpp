#include "host/HostOptions.h"

#include <charconv>
#include <functional>
#include <map>

namespace host {

// [SECTION] Reading the options

namespace {

// Succeeds only when the whole text is one number within the type's range: "42" passes, while
// "42x" leaves ptr before end and fails. from_chars takes no leading space or plus sign, and no
// minus sign for an unsigned type, so "-1" is refused as a seed. After "42x" fails, out already
// holds 42, so read it only when the result is true.
template <typename Number>
bool parseNumber(const std::string& text, Number& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// Splits at the first lowercase x: "800x600" gives 800 and 600, while "800x600x2" fails because
// "600x2" is not a number. Both sides must lie between 64 and 16384, ends included. The numbers
// are written straight into the caller's variables before the range is checked, so a refused size
// can leave them changed.
bool parseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    return parseNumber(text.substr(0, x), width) && parseNumber(text.substr(x + 1), height) && width >= 64 &&
           height >= 64 && width <= 16384 && height <= 16384;
}

using ValueSetter = std::function<bool(HostOptions&, const std::string&)>;

// Builds the setter for a save command that takes an argument. The command is captured by value
// because the lambda outlives this call inside the option table. An empty argument is refused
// before anything is written.
ValueSetter saveCommand(SaveCommand command) {
    return [command](HostOptions& o, const std::string& v) {
        if (v.empty()) return false;
        o.saveCommand = command;
        o.saveCommandArgument = v;
        return true;
    };
}

// Options that take a value, with the setter that checks it.
const std::map<std::string, ValueSetter>& valueOptions() {
    // Built on the first call and kept until the process ends, so the returned reference stays
    // valid. Several setters store the value before judging it, which works because the parser
    // drops the whole HostOptions when a setter returns false.
    static const std::map<std::string, ValueSetter> options = {
        {"--script", [](HostOptions& o, const std::string& v) { o.scriptPath = v; return !v.empty(); }},
        {"--writable-dir", [](HostOptions& o, const std::string& v) { o.writableDir = v; return !v.empty(); }},
        {"--data-dir", [](HostOptions& o, const std::string& v) { o.dataDir = v; return !v.empty(); }},
        {"--language",
         [](HostOptions& o, const std::string& v) {
             // The match is exact and case-sensitive, so "EN" is refused. The name is stored as
             // typed and turned into the engine's code only during host setup.
             o.language = v;
             return v == "ja" || v == "en" || v == "zh-Hans";
         }},
        {"--seed",
         [](HostOptions& o, const std::string& v) {
             // Parsed into a local so that the optional is filled only by a good number. This
             // keeps "--seed 0", a real seed, apart from no seed at all; 4294967296 does not fit
             // in 32 bits and is refused.
             std::uint32_t seed = 0;
             if (!parseNumber(v, seed)) return false;
             o.seed = seed;
             return true;
         }},
        {"--export-save", saveCommand(SaveCommand::kExport)},
        {"--import-save", saveCommand(SaveCommand::kImport)},
        {"--restore-backup", saveCommand(SaveCommand::kRestoreBackup)},
        {"--window-size",
         [](HostOptions& o, const std::string& v) {
             // The flag records that the size was asked for, since 450 by 800 could be either the
             // default or the user's choice.
             o.windowSizeGiven = parseSize(v, o.windowWidth, o.windowHeight);
             return o.windowSizeGiven;
         }},
    };
    return options;
}

} // namespace

ParsedOptions parseHostOptions(const std::vector<std::string>& arguments) {
    HostOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> value;
        if (const auto eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        }
        if (name == "--help" || name == "-h") {
            options.showHelp = true;
            continue;
        }
        if (name == "--version") {
            options.showVersion = true;
            continue;
        }
        if (name == "--verbose") {
            options.verbose = true;
            continue;
        }
        if (name == "--show-redraws") {
            options.showRedraws = true;
            continue;
        }
        if (name == "--reduced-motion") {
            options.reducedMotion = true;
            continue;
        }
        if (name == "--headless") {
            options.headless = true;
            continue;
        }
        if (name == "--list-backups") {
            if (options.saveCommand != SaveCommand::kNone) return {std::nullopt, "only one save command at a time"};
            options.saveCommand = SaveCommand::kListBackups;
            continue;
        }
        const auto option = valueOptions().find(name);
        if (option == valueOptions().end()) {
            return {std::nullopt, "unknown option \"" + arguments[i] + "\" (try --help)"};
        }
        if (option->first.ends_with("-save") || option->first == "--restore-backup") {
            if (options.saveCommand != SaveCommand::kNone) return {std::nullopt, "only one save command at a time"};
        }
        if (!value) {
            if (i + 1 >= arguments.size()) return {std::nullopt, "option " + name + " needs a value (try --help)"};
            value = arguments[++i];
        }
        if (!option->second(options, *value)) {
            return {std::nullopt, "bad value \"" + *value + "\" for " + name + " (try --help)"};
        }
    }
    if (options.saveCommand != SaveCommand::kNone && options.headless) {
        return {std::nullopt, "a save command runs instead of the game, not with --headless (try --help)"};
    }
    if (!options.scriptPath.empty() && !options.headless) {
        return {std::nullopt, "--script needs --headless (try --help)"};
    }
    return {options, ""};
}

// [SECTION] The help text

std::string hostUsage() {
    return R"(Usage: velune [OPTION]...
Velune, a quiet idle game about cats in a room.

Window:
  (no option)              open the game window where it was last time, else
                           portrait and as tall as the screen allows; any size
                           and full screen show the whole room, with bars at
                           the sides; the mouse acts as a finger; minimising
                           pauses the game, closing it saves and quits; the game
                           also saves itself every minute of play
  --window-size WxH        start with a window of W by H pixels (headless: draw
                           the frames of screenshots at that size)
  --show-redraws           tint the places each frame draws again (a frame
                           draws only where the picture changed); the
                           variable VELUNE_SHOW_REDRAWS=1 does the same
  --reduced-motion         screens and menus fade in place instead of growing
                           or sliding, the boost's glow holds still and
                           hairballs land without hopping (the game's rules and
                           times stay the same); also on, in the window, when
                           the desktop's GTK settings turn animations off
                           (gtk-enable-animations in gtk-3.0/settings.ini or
                           gtk-4.0/settings.ini of $XDG_CONFIG_HOME); the
                           notebook's "Reduce motion" switch, once used, wins
                           over both

Keys in the window:
  Escape                   back: closes the dialog or screen on top, or takes
                           a menu back home (nothing on the home screen)
  Ctrl+Q                   save and quit, as closing the window does
  F11                      full screen on and off (back as it was: maximised,
                           or where it stood)
  Tab, Shift+Tab           move the keyboard focus (a dark ring) to the next
                           or the previous button of the screen or dialog on
                           top, in reading order
  Up, Down, Left, Right    move the focus to the nearest button that way; a
                           focus in a list brings the list along; with no
                           button that way, scroll the list the arrow points
                           along
  Left, Right              on the diary, the how-to and the rearranging board:
                           turn the pages, move the board's list (so does the
                           mouse wheel over them)
  Enter, Space             press the focused button, as a tap on it does
                           (on a volume slider, Left and Right step it)
  Space, Enter             with no button focused, on the home screen: tap
                           the cat; held down, tap it on and on at a finger's
                           pace (five taps a second)
  S                        sweep the whole floor in one stroke, gathering the
                           hairballs as a finger sweeping over them would
  1, 2, 3, 4               the tabs: home, cats, goods, notebook
  A click or a touch puts the focus away; the next Tab or arrow brings it back.
  A key acts when it is let go, and only if it was pressed in the game's
  window: a key held down in another program does nothing here.

Game pad (any pad SDL knows; plug it in or out while playing):
  d-pad, left stick        as the arrow keys (held, they repeat)
  A                        as Enter: presses the focused button, else taps
                           the cat (held, taps on)
  B                        back, as Escape
  Start                    the notebook, as 4
  left, right shoulder     the tab before, the tab after
  Without a pad nothing changes.

Headless (no window, for scripts and tests):
  --headless               run without a window on a manual clock at 60 frames
                           a second, driven by a script
  --script FILE            read the script from FILE (default: standard input)
                           Without --writable-dir a headless run plays in a
                           fresh temporary directory, removed at exit, and
                           never touches the player's own save.
                           A headless run saves on background and ctrl+q and
                           after every minute of the wall clock it runs, not
                           every minute of game time (a day of game time runs
                           in seconds).

Repeatable runs:
  --writable-dir DIR       keep the save, settings and logs in DIR (default
                           $XDG_DATA_HOME/velune, else ~/.local/share/velune;
                           the variable VELUNE_WRITABLE_DIR does the same)
  --language LANG          play in ja, en or zh-Hans instead of the desktop's
                           language: as gettext reads it, the first of ja, en
                           and zh-Hans (zh, zh_CN, zh_SG) in the colon list
                           LANGUAGE, else LC_ALL, LC_MESSAGES or LANG, else en
  --seed N                 seed the random generator with N (0 to 4294967295)
  --data-dir DIR           read the game's content from DIR (default
                           $VELUNE_DATA_DIR, else data/ beside the executable,
                           else the installed share/velune/data)

Saves (instead of playing; refused while the game runs on the same writable
directory, and a refused command changes nothing):
  --export-save FILE       write the saved game to FILE, a portable text file
                           that can be imported on another machine
  --import-save FILE       check FILE and install its game for the next start;
                           the game it replaces is kept as a backup
  --list-backups           list the backups (the last 10 saves and one a day
                           for a week) with their time, hairballs and cats
  --restore-backup NAME    install the backup NAME for the next start, as an
                           import does

  --verbose                also print the information lines that normally go
                           only to host.log (warnings and errors are always
                           printed)
  -h, --help               show this help and exit
  --version                show the version and exit

Headless script: one command a line, '#' starts a comment; coordinates are in
design units (720x1280, origin at the bottom left; -100000 to 100000 taken);
each command runs after the ones before it:
  down X Y                 put finger 0 down at (X, Y)
  move X Y                 move finger 0 to (X, Y)
  up X Y                   lift finger 0 at (X, Y)
  tap X Y                  down, one frame, up
  drag X1 Y1 X2 Y2 STEPS   down at the start, STEPS (up to 600) moves one
                           frame apart to the end, up there
  frames N                 run N frames (N/60 s of game time, up to a day)
  advance S                run S seconds of game time, frame by frame (up to
                           86400, a day)
  background               send the game to the background (it saves)
  foreground               bring it back
  away S                   background, S seconds (up to ten years) pass on the
                           clock, foreground
  screenshot FILE          write the current frame to FILE as PNG
  dump FILE                write the game data to FILE as JSON (as
                           velune-save-inspector shows a save)
  key NAME                 press and let go a key: escape, ctrl+q (closes the
                           game; the script ends there), f11 (nothing without
                           a window), tab, shift+tab, up, down, left, right,
                           enter, space, 1, 2, 3, 4 or s
  wheel NAME NOTCHES       turn the mouse wheel over the first shown node named
                           NAME by NOTCHES (-100 to 100; positive away from the
                           player, as the wheel scrolls back)
  kill                     end the process at once, saving nothing, as a crash
                           or kill -9 would (exit status 137); every other end
                           of a script saves the game as Ctrl+Q does
  press NAME [N]           tap (down, one frame, up) the centre of the N-th
                           (default 1) shown node named NAME, counted in reading
                           order (by centre: top to bottom, then left to right);
                           shown means it and its ancestors are visible, its
                           opacity is not 0 and its centre is on screen and
                           inside every clipping parent (a list entry scrolled
                           out of its list is not shown); a NAME with no N-th
                           shown node stops the script
  ui FILE                  write the shown nodes that have a name to FILE as a
                           JSON array in reading order: name, kind (button,
                           text, image, panel, list, page, sprite, layer, node),
                           x, y, width, height (design units, origin bottom
                           left), enabled and bright for buttons, text for
                           nodes that show text; "ad_interstitial" first while
                           the interstitial placeholder covers the screen (a
                           tap anywhere, or press ad_interstitial, closes it)
  quit                     save and quit here, as Ctrl+Q does (so does the end
                           of the script, or a line that stops it)
A line that cannot be run stops the script with its line number and exit
status 2.

Files in the writable directory: the settings store with the save, the
analytics log analytics.jsonl (one JSON object a line), host.log (ads,
sharing and reminders), screenshot.png of the last share, backups/ with the
rolling backups of the store, and velune.lock while a game runs.
)";
}

} // namespace host
