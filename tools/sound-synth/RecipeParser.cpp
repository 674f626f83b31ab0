/*
 * Reads a recipe text line by line into a Recipe, turning times into seconds and pitches into Hz
 * on the way. readFile splits each line into words and hands them to line, which picks the handler
 * by the first word; an include calls readFile again for the nested file. Notes go either to the
 * recipe or to the pattern that is open, and play copies a pattern's notes to where they sound.
 * Order matters: instruments and patterns must be defined before they are used, and a tempo counts
 * only for the lines after it. The first error is printed and ends the parse.
 */
#include "RecipeParser.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <utility>

namespace {

// Empty pieces in the middle are kept, but one after a final separator is not: "a,,b" gives three
// pieces, "a,b," gives two, and an empty text gives none.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    return parts;
}

// A word starting with '#' begins a comment ("C#5" is a note, not one).
std::vector<std::string> words(std::string_view line) {
    std::istringstream in{std::string(line)};
    std::vector<std::string> out;
    // The rest of the line is dropped at the first such word, so "note 0 1 C#5 # high" gives four
    // words.
    for (std::string w; in >> w && w[0] != '#';) out.push_back(w);
    return out;
}

} // namespace

// [SECTION] Reading a recipe file

std::optional<Recipe> RecipeParser::parseFile(const std::string& path) {
    if (!readFile(path)) return std::nullopt;
    // These checks wait until all lines are read, since a pattern may end, and a note or the
    // length may come, as late as the last line.
    if (!openPattern_.empty()) {
        fail("pattern " + openPattern_ + " has no end");
        return std::nullopt;
    }
    if (recipe_.notes.empty()) {
        fail("the recipe plays no note");
        return std::nullopt;
    }
    // A length of 0 stands for "until the last note has faded", so a loop has to state its own.
    if (recipe_.loop && recipe_.length <= 0.0) {
        fail("a looping recipe needs a length");
        return std::nullopt;
    }
    // Moves the member out instead of copying it, so recipe_ holds nothing to rely on afterwards.
    return std::move(recipe_);
}

// Reads one file, either the recipe itself or an include. A file that cannot be opened is reported
// before source_ changes, by its own path and without a line number.
bool RecipeParser::readFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << path << ": cannot read\n";
        return false;
    }
    filesRead_.push_back(path);
    const std::string outerSource = std::exchange(source_, path);
    const int outerLine = std::exchange(lineNumber_, 0);
    bool ok = true;
    for (std::string raw; ok && std::getline(in, raw);) {
        ++lineNumber_;
        const auto w = words(raw);
        // Blank and comment lines count for the line number but are not passed on, so line and its
        // handlers can rely on w[0].
        ok = w.empty() || line(w);
    }
    if (ok) {
        source_ = outerSource;
        lineNumber_ = outerLine;
    }
    return ok;
}

// include FILE: the lines of FILE (beside this one) as if they stood here.
bool RecipeParser::include(const Words& w) {
    if (w.size() != 2) return fail("usage: include FILE");
    // The limit also ends the recursion of a file that includes itself.
    if (includeDepth_ >= 8) return fail("includes nest too deep");
    // source_ is the file being read now, so nested includes are found relative to the file that
    // names them: "include drums.txt" in music/a.txt reads music/drums.txt.
    const std::filesystem::path beside = std::filesystem::path(source_).parent_path() / w[1];
    ++includeDepth_;
    const bool ok = readFile(beside.string());
    --includeDepth_;
    return ok;
}

// Returns false so that a handler can report and give up in one statement; that false then travels
// up through line and readFile and stops the reading.
bool RecipeParser::fail(const std::string& message) {
    std::cerr << source_ << ":" << lineNumber_ << ": " << message << "\n";
    return false;
}

// [SECTION] Lines and settings

bool RecipeParser::line(const Words& w) {
    const std::string& what = w[0];
    // While a pattern is open, notes and plays go to its own list, with starts counted from the
    // pattern's beginning. Settings, instruments, includes and further patterns are refused until
    // "end".
    if (!openPattern_.empty()) {
        if (what == "end" && w.size() == 1) {
            openPattern_.clear();
            return true;
        }
        if (what == "play") return play(w, patterns_[openPattern_]);
        if (what != "note") return fail("only notes and plays belong in a pattern, found '" + what + "'");
        return note(w, patterns_[openPattern_]);
    }
    if (what == "include") return include(w);
    if (what == "instrument") return instrument(w);
    if (what == "note") return note(w, recipe_.notes);
    if (what == "play") return play(w, recipe_.notes);
    if (what == "pattern") {
        if (w.size() != 2) return fail("usage: pattern NAME");
        if (patterns_.count(w[1])) return fail("pattern " + w[1] + " is defined twice");
        openPattern_ = w[1];
        // Indexing creates the empty entry, so even a pattern without notes is known to play and a
        // second definition of it is caught.
        patterns_[openPattern_];
        return true;
    }
    return setting(w);
}

// Handles loop, which has no value, and echo, which has two, before the shared check for exactly
// one value. A repeated setting replaces the earlier one.
bool RecipeParser::setting(const Words& w) {
    const std::string& what = w[0];
    if (what == "loop" && w.size() == 1) {
        recipe_.loop = true;
        return true;
    }
    double a = 0.0;
    if (what == "echo") {
        double b = 0.0;
        if (w.size() != 3 || !time(w[1], a) || !number(w[2], b)) return fail("usage: echo DELAY FEEDBACK");
        // With a feedback of 1 or more the repeats would never die away.
        if (a <= 0.0 || b < 0.0 || b >= 1.0) return fail("echo needs a delay > 0 and a feedback in 0..1");
        recipe_.echoDelay = a;
        recipe_.echoFeedback = b;
        return true;
    }
    if (w.size() != 2) return fail("unknown line '" + what + "' or wrong number of values");
    if (what == "rate") {
        if (!number(w[1], a) || a < 8000 || a > 96000) return fail("rate must be 8000..96000");
        recipe_.rate = static_cast<int>(a);
    } else if (what == "tempo") {
        if (!number(w[1], a) || a <= 0.0) return fail("tempo must be positive");
        // Times are converted as they are read, so a tempo leaves earlier lines as they were. At
        // tempo 120 a unit is 0.5 s, and "note 4 1 C4" starts at 2 s and lasts 0.5 s. Length, fade
        // and the echo delay are counted in the same units.
        secondsPerUnit_ = 60.0 / a;
    } else if (what == "length") {
        if (!time(w[1], a) || a <= 0.0) return fail("length must be positive");
        recipe_.length = a;
    } else if (what == "peak") {
        if (!number(w[1], a) || a >= 0.0) return fail("peak is in dBFS and below 0");
        recipe_.peakDb = a;
    } else if (what == "loudness") {
        if (!number(w[1], a) || a >= 0.0 || a < -70.0) return fail("loudness is in LUFS, -70..0");
        recipe_.loudness = a;
    } else if (what == "fade") {
        if (!time(w[1], a) || a < 0.0) return fail("fade must not be negative");
        recipe_.fadeOut = a;
    } else {
        return fail("unknown line '" + what + "'");
    }
    return true;
}

// [SECTION] Instruments

bool RecipeParser::instrument(const Words& w) {
    if (w.size() < 2) return fail("usage: instrument NAME key=value ...");
    // Names must be unique because notes look their instruments up by name.
    for (const auto& existing : recipe_.instruments) {
        if (existing.name == w[1]) return fail("instrument " + w[1] + " is defined twice");
    }
    Instrument inst;
    inst.name = w[1];
    for (size_t i = 2; i < w.size(); ++i) {
        const auto eq = w[i].find('=');
        if (eq == std::string::npos) return fail("expected key=value, found '" + w[i] + "'");
        if (!instrumentOption(inst, w[i].substr(0, eq), w[i].substr(eq + 1))) return false;
    }
    // Added only once all options have parsed. Its place in the list is the index that notes
    // store, and being last makes it the default for the notes that follow.
    recipe_.instruments.push_back(std::move(inst));
    return true;
}

bool RecipeParser::instrumentOption(Instrument& inst, const std::string& key, const std::string& value) {
    if (key == "wave") {
        static const std::map<std::string, Wave, std::less<>> kWaves{
            {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
            {"square", Wave::Square}, {"noise", Wave::Noise}};
        auto it = kWaves.find(value);
        if (it == kWaves.end()) return fail("unknown wave '" + value + "'");
        inst.wave = it->second;
        return true;
    }
    if (key == "lowpass" || key == "bandpass" || key == "highpass") {
        // An instrument has one filter, so a later filter option replaces both kind and cutoff.
        // The cutoff is a contour of plain numbers; note names are not accepted here.
        inst.filter = key == "lowpass" ? FilterKind::Lowpass : key == "bandpass" ? FilterKind::Bandpass : FilterKind::Highpass;
        return contour(value, false, inst.cutoff);
    }
    if (key == "partials") {
        // Removes the default partial first, so the list given is the complete one. "1,2:0.5"
        // gives ratio 1 at amplitude 1 and ratio 2 at amplitude 0.5.
        inst.partials.clear();
        for (const auto& item : split(value, ',')) {
            const auto pair = split(item, ':');
            Partial p;
            if (pair.empty() || pair.size() > 2 || !number(pair[0], p.ratio) ||
                (pair.size() == 2 && !number(pair[1], p.amplitude)) || p.ratio <= 0.0) {
                return fail("partials are RATIO[:AMPLITUDE],...");
            }
            inst.partials.push_back(p);
        }
        return true;
    }
    if (key == "vibrato" || key == "tremolo") {
        const auto pair = split(value, ':');
        double rate = 0.0;
        double depth = 0.0;
        if (pair.size() != 2 || !number(pair[0], rate) || !number(pair[1], depth)) return fail(key + " is RATE:DEPTH");
        (key == "vibrato" ? inst.vibratoRate : inst.tremoloRate) = rate;
        (key == "vibrato" ? inst.vibratoDepth : inst.tremoloDepth) = depth;
        return true;
    }
    // Maps each plain option to the field it sets, so all share one check for a number >= 0, and a
    // new option of this kind needs only a row here. The times among them are read with number,
    // not time, so they are in seconds whatever the tempo.
    static const std::map<std::string, double Instrument::*, std::less<>> kNumbers{
        {"attack", &Instrument::attack},   {"decay", &Instrument::decay},
        {"sustain", &Instrument::sustain}, {"release", &Instrument::release},
        {"gain", &Instrument::gain},       {"resonance", &Instrument::resonance},
        {"brightdecay", &Instrument::brightDecay}};
    auto it = kNumbers.find(key);
    if (it == kNumbers.end()) return fail("unknown instrument option '" + key + "'");
    double v = 0.0;
    if (!number(value, v) || v < 0.0) return fail(key + " must be a number >= 0");
    inst.*(it->second) = v;
    return true;
}

// [SECTION] Notes and patterns

// note START LENGTH PITCH[,PITCH...] [VELOCITY] [INSTRUMENT[,INSTRUMENT...]]
// Every pitch is played by every instrument named (by default the last one
// defined).
bool RecipeParser::note(const Words& w, std::vector<Note>& into) {
    if (w.size() < 4 || w.size() > 6) return fail("usage: note START LENGTH PITCH[,PITCH] [VELOCITY] [INSTRUMENT]");
    if (recipe_.instruments.empty()) return fail("a note needs an instrument defined above it");
    Note n;
    if (!time(w[1], n.start) || !time(w[2], n.length) || n.start < 0.0 || n.length <= 0.0) {
        return fail("a note needs a start >= 0 and a length > 0");
    }
    if (w.size() >= 5 && (!number(w[4], n.velocity) || n.velocity < 0.0)) return fail("velocity must be >= 0");
    // Holds indices into recipe_.instruments. "note 0 1 C4,E4,G4 0.8 lead,bass" adds six notes,
    // three pitches for each of two instruments.
    std::vector<size_t> players{recipe_.instruments.size() - 1};
    if (w.size() == 6) {
        players.clear();
        for (const auto& name : split(w[5], ',')) {
            const auto it = std::find_if(recipe_.instruments.begin(), recipe_.instruments.end(),
                                         [&](const Instrument& i) { return i.name == name; });
            if (it == recipe_.instruments.end()) return fail("unknown instrument '" + name + "'");
            players.push_back(static_cast<size_t>(it - recipe_.instruments.begin()));
        }
    }
    for (const auto& p : split(w[3], ',')) {
        if (p == "-") {
            // The placeholder keeps the contour from being empty, as contour does for every pitch
            // it accepts.
            n.pitch.points = {{0.0, 440.0}}; // noise has no pitch
        } else if (!contour(p, true, n.pitch)) {
            return false;
        }
        for (size_t player : players) {
            n.instrument = player;
            n.seed = static_cast<unsigned>(lineNumber_ * 977 + into.size() + 1);
            into.push_back(n);
        }
    }
    return true;
}

// play PATTERN AT[,AT...] [TRANSPOSE] [VELOCITY]; inside a pattern it adds
// the other pattern's notes to the one being written (a section of bars).
bool RecipeParser::play(const Words& w, std::vector<Note>& into) {
    if (w.size() < 3 || w.size() > 5) return fail("usage: play PATTERN AT[,AT...] [TRANSPOSE] [VELOCITY]");
    // Without this check the loop below would append to the very list it walks, which may move it
    // in memory. Outside a pattern openPattern_ is empty and matches no word.
    if (w[1] == openPattern_) return fail("pattern " + w[1] + " cannot play itself");
    auto it = patterns_.find(w[1]);
    if (it == patterns_.end()) return fail("unknown pattern '" + w[1] + "'");
    double transpose = 0.0;
    double velocity = 1.0;
    if (w.size() >= 4 && !number(w[3], transpose)) return fail("transpose is in semitones");
    if (w.size() == 5 && !number(w[4], velocity)) return fail("velocity is a factor");
    for (const auto& at : split(w[2], ',')) {
        double start = 0.0;
        if (!time(at, start) || start < 0.0) return fail("a pattern starts at a time >= 0");
        // Works on a copy, so the stored pattern stays unchanged for the next start time. Its
        // notes were turned into seconds when the pattern was read; a later tempo shifts only
        // where the pattern begins.
        for (Note n : it->second) {
            n.start += start;
            // Twelve semitones double the frequency: a transpose of 12 gives the factor 2, and -12
            // gives 0.5.
            n.pitch.scale(std::pow(2.0, transpose / 12.0));
            n.velocity *= velocity;
            // The list has grown by the next play, so the same pattern note gets another seed each
            // time it is repeated.
            n.seed += static_cast<unsigned>(into.size());
            into.push_back(std::move(n));
        }
    }
    return true;
}

// [SECTION] Numbers, times and pitches

bool RecipeParser::number(const std::string& word, double& out) {
    char* end = nullptr;
    out = std::strtod(word.c_str(), &end);
    // The whole word must be used up, so "1.5x" fails, as do "nan" and a value too large for a
    // double. An empty word needs its own test because strtod then stops right at its end. out is
    // overwritten even on failure.
    return !word.empty() && end == word.c_str() + word.size() && std::isfinite(out);
}

bool RecipeParser::time(const std::string& word, double& out) {
    if (!number(word, out)) return false;
    out *= secondsPerUnit_;
    return true;
}

// A note name (C4, F#5, Bb3; A4 = 440 Hz) or a frequency in Hz.
bool RecipeParser::pitch(const std::string& word, double& hz) {
    static const int kSemitones[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (!word.empty() && word[0] >= 'A' && word[0] <= 'G') {
        // Counted from C, where an octave begins, which is why A and B have the highest values.
        int semitone = kSemitones[word[0] - 'A'];
        size_t i = 1;
        if (i < word.size() && (word[i] == '#' || word[i] == 'b')) semitone += word[i++] == '#' ? 1 : -1;
        double octave = 0.0;
        // The octave is required: for a bare "C" the remaining text is empty and number refuses
        // it.
        if (!number(word.substr(i), octave)) return fail("bad note name '" + word + "'");
        // MIDI note numbers, where C4 is 60 and A4 is 69. Bb3 gives 12 * 4 + 11 - 1 = 58, eleven
        // semitones below A4, or about 233.1 Hz.
        const double midi = 12.0 * (octave + 1.0) + semitone;
        hz = 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
        return true;
    }
    if (!number(word, hz) || hz <= 0.0) return fail("a pitch is a note name or Hz > 0, found '" + word + "'");
    return true;
}

// V0>V1@P1>...>VN: values at positions; the first is at 0, the last at 1.
bool RecipeParser::contour(const std::string& word, bool pitches, Contour& out) {
    out.points.clear();
    const auto steps = split(word, '>');
    for (size_t i = 0; i < steps.size(); ++i) {
        std::string value = steps[i];
        double position = i == 0 ? 0.0 : 1.0;
        if (const auto at = value.find('@'); at != std::string::npos) {
            if (i == 0 || i + 1 == steps.size() || !number(value.substr(at + 1), position)) {
                return fail("only inner points of a contour take @POSITION: '" + word + "'");
            }
            value.resize(at);
        }
        double v = 0.0;
        // pitch has already printed its own message, so only the plain number case reports here.
        if (pitches ? !pitch(value, v) : (!number(value, v) || v <= 0.0)) {
            return pitches ? false : fail("a contour value must be > 0: '" + word + "'");
        }
        // Since the first point is at 0 and the last at 1, this also refuses inner positions
        // outside 0..1: @-0.2 fails at once and @1.5 fails when the last point follows. Equal
        // positions are allowed.
        if (!out.points.empty() && position < out.points.back().first) return fail("contour positions go forward: '" + word + "'");
        out.points.emplace_back(position, v);
    }
    // Reached with no points when the word is empty, as for the middle piece of "C4,,E4".
    if (out.points.empty()) return fail("empty contour");
    return true;
}
