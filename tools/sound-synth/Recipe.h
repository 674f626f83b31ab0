#pragma once
// A parsed sound recipe: instruments and the notes they play, with times in
// seconds. The text format is described in docs/sound-recipes.md.

#include "Contour.h"

#include <optional>
#include <string>
#include <vector>

enum class Wave { Sine, Triangle, Saw, Square, Noise };
enum class FilterKind { None, Lowpass, Bandpass, Highpass };

struct Partial {
    double ratio = 1.0;
    double amplitude = 1.0;
};

struct Instrument {
    std::string name;
    Wave wave = Wave::Sine;
    std::vector<Partial> partials{Partial{}};
    double brightDecay = 0.0; // extra fade of upper partials, per second and ratio step
    double attack = 0.005;
    double decay = 0.0;       // seconds to settle at the sustain level; 0 = none
    double sustain = 1.0;
    double release = 0.05;
    double vibratoRate = 0.0; // Hz
    double vibratoDepth = 0.0; // semitones
    double tremoloRate = 0.0;
    double tremoloDepth = 0.0; // 0..1
    FilterKind filter = FilterKind::None;
    Contour cutoff;
    double resonance = 0.707;
    double gain = 1.0;
};

struct Note {
    double start = 0.0;
    double length = 0.0;
    Contour pitch;            // Hz; ignored by noise
    double velocity = 1.0;
    size_t instrument = 0;
    unsigned seed = 1;
};

struct Recipe {
    int rate = 44100;
    double length = 0.0;      // 0 = until the last note has faded
    double peakDb = -3.0;     // the loudest sample, or with `loudness` its ceiling
    std::optional<double> loudness; // LUFS the file is mixed to
    bool loop = false;
    double echoDelay = 0.0;
    double echoFeedback = 0.0;
    double fadeOut = 0.0;
    std::vector<Instrument> instruments;
    std::vector<Note> notes;

    double lastNoteEnd() const;
};
