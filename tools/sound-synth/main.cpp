// sound-synth RECIPE OUTPUT.wav [DEPFILE]
// Turns a small text recipe of tones, noise and envelopes into a WAV file.
// The recipe format is described in docs/sound-recipes.md. DEPFILE, when
// given, lists the files the recipe read (make syntax), so the build remakes
// the sound when an included file changes.

#include "RecipeParser.h"
#include "Synth.h"
#include "WavWriter.h"

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

std::string escapedForMake(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == ' ' || c == '#' || c == '\\') out += '\\';
        if (c == '$') out += '$';
        out += c;
    }
    return out;
}

bool writeDepfile(const std::string& path, const std::string& target, const std::vector<std::string>& inputs) {
    std::ofstream out(path, std::ios::trunc);
    out << escapedForMake(target) << ":";
    for (const auto& input : inputs) out << " " << escapedForMake(input);
    out << "\n";
    return static_cast<bool>(out.flush());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: sound-synth RECIPE OUTPUT.wav [DEPFILE]\n";
        return 2;
    }
    RecipeParser parser;
    auto recipe = parser.parseFile(argv[1]);
    if (!recipe) return 1;
    if (!writeWav(argv[2], renderRecipe(*recipe), recipe->rate)) {
        std::cerr << "sound-synth: cannot write " << argv[2] << "\n";
        return 1;
    }
    if (argc == 4 && !writeDepfile(argv[3], argv[2], parser.filesRead())) {
        std::cerr << "sound-synth: cannot write " << argv[3] << "\n";
        return 1;
    }
    return 0;
}
