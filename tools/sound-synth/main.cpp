// sound-synth RECIPE OUTPUT.wav
// Turns a small text recipe of tones, noise and envelopes into a WAV file.
// The recipe format is described in docs/sound-recipes.md.

#include "RecipeParser.h"
#include "Synth.h"
#include "WavWriter.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: sound-synth RECIPE OUTPUT.wav\n";
        return 2;
    }
    auto recipe = RecipeParser().parseFile(argv[1]);
    if (!recipe) return 1;
    if (!writeWav(argv[2], renderRecipe(*recipe), recipe->rate)) {
        std::cerr << "sound-synth: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
