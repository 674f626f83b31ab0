/*
 * Mixes a recipe's notes into one buffer of doubles, then treats the whole mix and scales it to
 * floats. Each note is computed sample by sample: oscillators or noise, then filter, tremolo and
 * envelope, added to what is already there. Echo runs on the finished mix, so it must come before
 * the loop fold or the edge fades, and peak scaling comes last because those steps change the
 * peak. Oscillator phases, noise state and filter state belong to a single note, so notes don't
 * affect each other.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Small, fast, reproducible noise.
class Noise {
public:
    // Adding 1 gives seed 0 a nonzero state; xorshift would stay at zero forever.
    explicit Noise(unsigned seed) : state_(seed * 2654435761u + 1u) {}
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

private:
    unsigned state_;
};

// Softens the corner of a saw or square so it does not alias (polyBLEP).
double blep(double phase, double step) {
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double oscillator(Wave wave, double phase, double step) {
    switch (wave) {
    case Wave::Sine: return std::sin(kTwoPi * phase);
    case Wave::Triangle: return 1.0 - 4.0 * std::abs(phase - 0.5);
    case Wave::Saw: return 2.0 * phase - 1.0 - blep(phase, step);
    case Wave::Square: {
        double v = phase < 0.5 ? 1.0 : -1.0;
        v += blep(phase, step);
        // The square also falls at phase 0.5, so the correction is applied again half a cycle on,
        // with opposite sign.
        v -= blep(std::fmod(phase + 0.5, 1.0), step);
        return v;
    }
    case Wave::Noise: return 0.0;
    }
    return 0.0;
}

// State-variable filter in its trapezoidal form: stable while the cutoff moves.
class Filter {
public:
    double process(FilterKind kind, double in, double cutoff, double resonance, double rate) {
        // Capping the cutoff at 0.45 of the rate keeps tan() short of its pole at half the rate.
        const double g = std::tan(std::numbers::pi * std::min(cutoff, rate * 0.45) / rate);
        const double k = 1.0 / std::max(resonance, 0.1);
        const double a1 = 1.0 / (1.0 + g * (g + k));
        const double a2 = g * a1;
        const double a3 = g * a2;
        const double v3 = in - ic2_;
        const double v1 = a1 * ic1_ + a2 * v3;
        const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
        // Carries the two integrator states to the next sample, so samples must be passed in
        // order, once each.
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        switch (kind) {
        case FilterKind::Lowpass: return v2;
        case FilterKind::Bandpass: return k * v1;
        case FilterKind::Highpass: return in - k * v1 - v2;
        case FilterKind::None: return in;
        }
        return in;
    }

private:
    double ic1_ = 0.0;
    double ic2_ = 0.0;
};

double envelope(const Instrument& inst, double t, double length) {
    double level = 1.0;
    if (t < inst.attack) {
        // Since t starts at 0, this branch implies a nonzero attack and the division is sound.
        level = t / inst.attack;
    } else if (inst.decay > 0.0) {
        // About -60 dB of the way to the sustain level after `decay` seconds.
        level = inst.sustain + (1.0 - inst.sustain) * std::exp(-6.9 * (t - inst.attack) / inst.decay);
    } else {
        level = inst.sustain;
    }
    if (t > length) {
        // The release scales the level the curve has at that moment, so a note let go mid-attack
        // or mid-decay doesn't jump. Halfway through the release r is 0.5 and the factor 0.25.
        const double r = inst.release > 0.0 ? 1.0 - (t - length) / inst.release : 0.0;
        level *= r > 0.0 ? r * r : 0.0;
    }
    return level;
}

void renderNote(const Recipe& recipe, const Note& note, std::vector<double>& out) {
    const Instrument& inst = recipe.instruments[note.instrument];
    const double rate = recipe.rate;
    const auto first = static_cast<size_t>(std::lround(note.start * rate));
    const auto count = static_cast<size_t>((note.length + inst.release) * rate);
    double ampSum = 0.0;
    for (const auto& p : inst.partials) ampSum += p.amplitude;
    if (ampSum <= 0.0) return;

    std::vector<double> phases(inst.partials.size(), 0.0);
    Noise noise(note.seed);
    Filter filter;
    // The second condition cuts off a note that runs past the buffer, as happens when the recipe
    // sets a short length.
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double along = std::min(1.0, t / note.length);
        const double vibrato = inst.vibratoDepth * std::sin(kTwoPi * inst.vibratoRate * t);
        // Vibrato depth is in semitones: a swing of 1 multiplies the frequency by 2^(1/12), about
        // 1.059.
        const double freq = note.pitch.at(along) * std::pow(2.0, vibrato / 12.0);

        double v = 0.0;
        if (inst.wave == Wave::Noise) {
            v = noise.next();
        } else {
            for (size_t k = 0; k < inst.partials.size(); ++k) {
                const Partial& p = inst.partials[k];
                const double step = std::min(0.5, freq * p.ratio / rate);
                double a = p.amplitude;
                // Higher partials die faster while ratio 1 is untouched. With brightDecay 2, ratio
                // 3 at 0.5 s is scaled by exp(-2), about 0.135.
                if (inst.brightDecay > 0.0) a *= std::exp(-inst.brightDecay * (p.ratio - 1.0) * t);
                v += a * oscillator(inst.wave, phases[k], step);
                // Accumulating phase, rather than computing it from t, keeps the wave continuous
                // while the pitch moves.
                phases[k] = std::fmod(phases[k] + step, 1.0);
            }
            v /= ampSum;
        }
        if (inst.filter != FilterKind::None) {
            v = filter.process(inst.filter, v, inst.cutoff.at(along), inst.resonance, rate);
        }
        if (inst.tremoloDepth > 0.0) {
            v *= 1.0 - inst.tremoloDepth * (0.5 + 0.5 * std::sin(kTwoPi * inst.tremoloRate * t));
        }
        out[first + i] += v * envelope(inst, t, note.length) * note.velocity * inst.gain;
    }
}

// How long an echo keeps ringing before it falls under -60 dB.
double echoTail(const Recipe& r) {
    if (r.echoFeedback <= 0.0) return 0.0;
    // Solves feedback^n = 0.001 for the number of repeats n. Feedback 0.5 gives about 10 repeats,
    // so a 0.25 s delay rings for about 2.5 s; the result is capped at 4 s.
    return std::min(4.0, r.echoDelay * std::log(0.001) / std::log(r.echoFeedback));
}

void applyEcho(const Recipe& r, std::vector<double>& buf) {
    const auto delay = static_cast<size_t>(std::lround(r.echoDelay * r.rate));
    if (r.echoFeedback <= 0.0 || delay == 0) return;
    // Going forward in place makes echoes feed later echoes: with feedback 0.5 an impulse of 1
    // returns as 0.5, then 0.25.
    for (size_t i = delay; i < buf.size(); ++i) buf[i] += r.echoFeedback * buf[i - delay];
}

void applyFades(const Recipe& r, std::vector<double>& buf) {
    // A few milliseconds at either edge keep a one-shot sound from clicking.
    const size_t edge = std::min(buf.size() / 2, static_cast<size_t>(r.rate * 0.003));
    const auto fade = std::max(edge, static_cast<size_t>(r.fadeOut * r.rate));
    for (size_t i = 0; i < edge; ++i) buf[i] *= static_cast<double>(i) / edge;
    // Counts back from the end, so the last sample becomes exactly 0 and the gain rises toward the
    // start of the fade.
    for (size_t i = 0; i < fade && i < buf.size(); ++i) buf[buf.size() - 1 - i] *= static_cast<double>(i) / fade;
}

} // namespace

std::vector<float> renderRecipe(const Recipe& recipe) {
    const double rung = recipe.lastNoteEnd() + echoTail(recipe);
    const double length = recipe.length > 0.0 ? recipe.length : rung;
    const auto frames = static_cast<size_t>(std::lround(length * recipe.rate));
    // Loops render their ringing tail too, then fold it back onto the start.
    const double rendered = recipe.loop ? std::max(length, rung) : length;
    std::vector<double> buf(static_cast<size_t>(std::lround(rendered * recipe.rate)) + 1, 0.0);
    for (const auto& note : recipe.notes) renderNote(recipe, note, buf);
    applyEcho(recipe, buf);
    if (recipe.loop) {
        // The modulo lets a tail longer than the loop wrap several times: with 1000 frames, sample
        // 2300 lands on 300.
        for (size_t i = frames; i < buf.size(); ++i) buf[i % frames] += buf[i];
    }
    buf.resize(frames);
    if (!recipe.loop) applyFades(recipe, buf);

    double peak = 0.0;
    for (double v : buf) peak = std::max(peak, std::abs(v));
    // A peakDb of -6 puts the largest sample at about 0.501. A silent mix gets scale 0, which
    // avoids dividing by zero.
    const double scale = peak > 0.0 ? std::pow(10.0, recipe.peakDb / 20.0) / peak : 0.0;
    std::vector<float> out(buf.size());
    std::transform(buf.begin(), buf.end(), out.begin(), [scale](double v) { return static_cast<float>(v * scale); });
    return out;
}
