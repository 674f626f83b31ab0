/*
 * Parses the mix sheet line by line into targets, stopping at the first bad line with its position
 * in the error. The three required numbers are read as words first and converted strictly, then
 * the remaining words are taken as options.
 */
#include "MixTargets.h"

#include <fstream>
#include <sstream>

namespace sound {
namespace {

// Reaching the end of the text is part of success, so "-23" is accepted and "3dB" is not.
bool number(const std::string& text, double& out) {
    std::istringstream in(text);
    in >> out;
    return !in.fail() && in.eof();
}

// Reads the words after the three numbers; false names the bad word.
bool readOptions(std::istringstream& words, MixTarget& target, std::string& bad) {
    for (std::string word; words >> word;) {
        double seconds = 0.0;
        if (word == "loop") {
            target.loops = true;
        } else if (word.rfind("min-length=", 0) == 0 && number(word.substr(11), seconds)) {
            target.minLength = seconds;
        } else if (word.rfind("length=", 0) == 0 && number(word.substr(7), seconds)) {
            target.exactLength = seconds;
        } else {
            // A known option with a malformed number, such as "length=abc", also ends up here,
            // because the conversion is part of its branch condition.
            bad = word;
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<std::vector<MixTarget>> readMixTargets(const std::string& path, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    std::vector<MixTarget> targets;
    std::string line;
    for (int number_ = 1; std::getline(file, line); ++number_) {
        // Without a '#', find returns npos and the whole line is kept. A path therefore cannot
        // contain '#'.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        MixTarget target;
        std::string loudness, tolerance, peak, bad;
        // Blank and comment-only lines are skipped but still counted, which keeps the reported
        // line numbers right.
        if (!(words >> target.path)) continue;
        const std::string where = path + ":" + std::to_string(number_) + ": ";
        if (!(words >> loudness >> tolerance >> peak) || !number(loudness, target.loudness) ||
            !number(tolerance, target.tolerance) || !number(peak, target.peakCeiling)) {
            error = where + "expected PATH LUFS TOLERANCE PEAK";
            return std::nullopt;
        }
        if (!readOptions(words, target, bad)) {
            error = where + "unknown option '" + bad + "'";
            return std::nullopt;
        }
        targets.push_back(target);
    }
    return targets;
}

} // namespace sound
