/*
 * Reduces a sound to one loudness figure and, separately, to its highest sample. For loudness, the
 * samples run through two filters in series, are squared, and are averaged over overlapping
 * blocks. The block means then pass a gate twice, the first result setting the threshold for the
 * second. Averages are taken on linear energy, and decibels serve only for comparing and for the
 * result.
 */
#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sound {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kAbsoluteGate = -70.0;
constexpr double kRelativeGate = -10.0;

// Second-order filter whose coefficients are already divided by a0. z1 and z2 carry history from
// sample to sample, so samples must arrive in order and a new sound needs a new filter.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0.0, z2 = 0.0;

    double process(double x) {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two stages of the K-weighting curve, designed for any sample rate
// from their analog prototypes (a +4 dB shelf above ~1.7 kHz, then a
// high-pass at ~38 Hz).
Biquad highShelf(int rate) {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(kPi * f0 / rate);
    const double vh = std::pow(10.0, gainDb / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Biquad highPass(int rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(kPi * f0 / rate);
    const double a0 = 1.0 + k / q + k * k;
    // The numerator sums to 0, so a constant offset in the sound fades out of the measurement.
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

double toLufs(double meanSquare) {
    // Zero energy has no logarithm; minus infinity falls below any finite gate.
    return meanSquare > 0.0 ? -0.691 + 10.0 * std::log10(meanSquare) : -std::numeric_limits<double>::infinity();
}

std::vector<double> weightedSquares(const std::vector<float>& samples, int rate) {
    Biquad shelf = highShelf(rate), pass = highPass(rate);
    std::vector<double> squares(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        const double y = pass.process(shelf.process(samples[i]));
        squares[i] = y * y;
    }
    return squares;
}

std::vector<double> blockMeans(const std::vector<double>& squares, int rate) {
    const auto block = static_cast<size_t>(0.4 * rate);
    // At 44100 Hz a block is 17640 samples and the hop 4410. The lower bound of 1 keeps the loop
    // below moving at tiny rates.
    const size_t hop = std::max<size_t>(1, block / 4);
    std::vector<double> means;
    if (squares.size() < block) {
        double sum = 0.0;
        for (double s : squares) sum += s;
        if (!squares.empty()) means.push_back(sum / static_cast<double>(squares.size()));
        return means;
    }
    // Only full blocks count; a remainder shorter than a hop at the end is left out.
    for (size_t start = 0; start + block <= squares.size(); start += hop) {
        double sum = 0.0;
        for (size_t i = start; i < start + block; ++i) sum += squares[i];
        means.push_back(sum / static_cast<double>(block));
    }
    return means;
}

double gatedMean(const std::vector<double>& means, double gateLufs) {
    double sum = 0.0;
    size_t count = 0;
    for (double m : means) {
        if (toLufs(m) > gateLufs) {
            sum += m;
            ++count;
        }
    }
    // 0 signals that no block passed the gate.
    return count > 0 ? sum / static_cast<double>(count) : 0.0;
}

} // namespace

double integratedLoudness(const std::vector<float>& samples, int rate) {
    const auto means = blockMeans(weightedSquares(samples, rate), rate);
    const double ungated = gatedMean(means, kAbsoluteGate);
    if (ungated <= 0.0) return kAbsoluteGate;
    // An ungated loudness of -20 LUFS puts the second gate at -30.
    const double gated = gatedMean(means, toLufs(ungated) + kRelativeGate);
    return std::max(kAbsoluteGate, toLufs(gated));
}

double samplePeakDb(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak > 0.0f ? 20.0 * std::log10(peak) : -std::numeric_limits<double>::infinity();
}

} // namespace sound
