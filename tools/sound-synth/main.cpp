// sound-synth RECIPE OUTPUT.wav [DEPFILE]
// Turns a small text recipe of tones, noise and envelopes into a WAV file.
// The recipe format is described in docs/sound-recipes.md. DEPFILE, when
// given, lists the files the recipe read (make syntax), so the build remakes
// the sound when an included file changes.

#include "RecipeParser.h"
#include "Synth.h"
#include "WavWriter.h"

#include "Loudness.h"

#include <cmath>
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

// Scales the rendered sound to the recipe's loudness; the peak it was
// rendered at is the ceiling it must stay under.
bool mixToLoudness(std::vector<float>& samples, const Recipe& recipe, const std::string& recipePath) {
    const double measured = sound::integratedLoudness(samples, recipe.rate);
    const double gainDb = *recipe.loudness - measured;
    if (sound::samplePeakDb(samples) + gainDb > recipe.peakDb + 0.05) {
        std::cerr << recipePath << ": at " << *recipe.loudness << " LUFS its peak would rise above " << recipe.peakDb
                  << " dBFS; lower the loudness or soften the attack\n";
        return false;
    }
    const auto gain = static_cast<float>(std::pow(10.0, gainDb / 20.0));
    for (float& s : samples) s *= gain;
    return true;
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
    auto samples = renderRecipe(*recipe);
    if (recipe->loudness && !mixToLoudness(samples, *recipe, argv[1])) return 1;
    if (!writeWav(argv[2], samples, recipe->rate)) {
        std::cerr << "sound-synth: cannot write " << argv[2] << "\n";
        return 1;
    }
    if (argc == 4 && !writeDepfile(argv[3], argv[2], parser.filesRead())) {
        std::cerr << "sound-synth: cannot write " << argv[3] << "\n";
        return 1;
    }
    return 0;
}
