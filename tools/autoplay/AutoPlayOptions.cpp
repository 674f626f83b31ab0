/*
 * Turns the command line into an AutoPlayOptions, or into a message that says what is wrong with
 * it. A table maps each option that takes a value to a setter, which stores and checks the value,
 * and to a phrase that describes what it accepts. The parser looks names up there and builds its
 * error messages from the same phrases. The flags without a value are handled in the parser
 * itself.
 */
#include "AutoPlayOptions.h"

#include <charconv>
#include <functional>
#include <map>

namespace autoplay {
namespace {

// Accepts a text just when all of it is one number within the bounds, both included. "12x" fails
// because the parse stops before the end; an empty text, a leading space or plus sign and a number
// too large for T fail in from_chars. A number that parses but is out of bounds has already been
// written to value, so the caller must drop the result on false.
template <class T>
bool parseNumber(const std::string& text, T& value, T low, T high) {
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && rest == end && value >= low && value <= high;
}

// Checks the digits without converting them, as the balance is kept as text. The largest value of
// 18 digits is below the limit of a signed 64-bit integer, while one of 19 digits could pass it.
bool isDecimal(const std::string& text) {
    return !text.empty() && text.size() <= 18 && text.find_first_not_of("0123456789") == std::string::npos;
}

using Setter = std::function<bool(AutoPlayOptions&, const std::string&)>;

// Built once, at the first call. A setter may store a value before it rejects it, which does no
// harm because the parser then gives up the whole set of options. Each phrase must read well after
// both "needs" and "takes", as the parser uses it in both messages.
const std::map<std::string, std::pair<Setter, const char*>>& valueOptions() {
    static const std::map<std::string, std::pair<Setter, const char*>> options = {
        {"--days", {[](AutoPlayOptions& o, const std::string& v) { return parseNumber(v, o.days, 0, 3650); },
                    "a number of days from 0 to 3650"}},
        {"--check-ins-per-day",
         {[](AutoPlayOptions& o, const std::string& v) { return parseNumber(v, o.checkInsPerDay, 1, 48); },
          "a number from 1 to 48"}},
        {"--play-seconds",
         {[](AutoPlayOptions& o, const std::string& v) { return parseNumber(v, o.playSeconds, 30.0, 3600.0); },
          "seconds from 30 to 3600"}},
        {"--seed", {[](AutoPlayOptions& o, const std::string& v) {
                        // The bounds name their type because T is deduced from the value and both
                        // bounds, and all three have to agree.
                        return parseNumber(v, o.seed, std::uint32_t{0}, std::uint32_t{4294967295u});
                    },
                    "a number from 0 to 4294967295"}},
        {"--language", {[](AutoPlayOptions& o, const std::string& v) {
                            o.language = v;
                            return v == "ja" || v == "en" || v == "zh-Hans";
                        },
                        "ja, en or zh-Hans"}},
        {"--out", {[](AutoPlayOptions& o, const std::string& v) {
                       o.outDir = v;
                       // Refuses just an empty name; whether the folder exists is not looked at
                       // here.
                       return !v.empty();
                   },
                   "a folder"}},
        {"--save", {[](AutoPlayOptions& o, const std::string& v) {
                        o.save = v;
                        return !v.empty();
                    },
                    "a saved game (a settings store or an exported save)"}},
        {"--start-balance", {[](AutoPlayOptions& o, const std::string& v) {
                                 o.startBalance = v;
                                 return isDecimal(v);
                             },
                             "up to 18 decimal digits"}},
        {"--data-dir", {[](AutoPlayOptions& o, const std::string& v) {
                            o.dataDir = v;
                            return !v.empty();
                        },
                        "a content folder"}},
    };
    return options;
}

} // namespace

// Reads the arguments from left to right and stops at the first mistake, returning no options and
// a message. An option given twice keeps its last value, and no arguments at all give the
// defaults.
ParsedAutoPlayOptions parseAutoPlayOptions(const std::vector<std::string>& arguments) {
    AutoPlayOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "-h" || name == "--help") {
            // Asking for help does not end the parse, so an unknown option after --help is still
            // reported.
            options.showHelp = true;
            continue;
        }
        if (name == "--no-screenshots") {
            options.screenshots = false;
            continue;
        }
        const auto found = valueOptions().find(name);
        if (found == valueOptions().end()) return {std::nullopt, "unknown option \"" + name + "\" (see --help)"};
        // A name at the very end has no value to take: a lone "--days" gives "--days needs a
        // number of days from 0 to 3650".
        if (i + 1 >= arguments.size()) return {std::nullopt, name + " needs " + found->second.second};
        // Moves past the value so that the loop does not read it as a name. It is taken whatever
        // it looks like, so "--out --seed" names a folder "--seed".
        const std::string& value = arguments[++i];
        if (!found->second.first(options, value)) {
            // For "--days 4000" this reads: --days takes a number of days from 0 to 3650, not
            // "4000".
            return {std::nullopt, name + " takes " + found->second.second + ", not \"" + value + "\""};
        }
    }
    return {options, {}};
}

// The option names and defaults in this text are written by hand. A change to the table above or
// to the defaults in AutoPlayOptions has to be made here too.
std::string autoPlayUsage() {
    return R"(Usage: velune-autoplay [OPTION]...
Plays Velune headless, in this process, as a diligent player would, through
the screens by node names (the press/ui vocabulary of headless scripts), and
writes a progress report: progress.csv (one row a check-in), milestones.md,
progress.svg, screenshots of the home screen and both menus at each balance
milestone (shots/), and settings.store, the game as it was left.

Each day has K evenly spaced check-ins. At each one the player closes what
is up (reading a story that unlocked), takes an offered boost, taps the cat
and sweeps the floor three times, buys the cheapest affordable new cat, cat
level or goods until nothing is affordable, stays for the rest of its play
time (catching dreams, taking boosts, sweeping), shops again and leaves.

  --days N                 game days to play (default 10; 0 only takes the
                           start's screenshots); the run ends early when
                           everything is bought
  --check-ins-per-day K    check-ins a day (default 6)
  --play-seconds P         game seconds of play at each check-in (default 120)
  --seed S                 seed of the game's random generator (default 1)
  --language L             ja, en (default) or zh-Hans
  --out DIR                the report's folder (default ./autoplay)
  --save FILE              play on from a saved game (a settings store or a
                           file made by velune --export-save) instead of a
                           new game
  --start-balance N        the game holds N hairballs before the first
                           check-in (to look at the late game's screens);
                           screenshots of the start are taken
  --no-screenshots         take no screenshots
  --data-dir DIR           the game's content (default $VELUNE_DATA_DIR, else
                           the content of this build)
  -h, --help               show this text
)";
}

} // namespace autoplay
