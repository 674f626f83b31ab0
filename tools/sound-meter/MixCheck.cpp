/*
 * Compares a sound's measurements with its target and collects a readable message for each miss.
 * The checks are independent, so one sound can report several problems at once.
 */
#include "MixCheck.h"

#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sound {
namespace {

// Formats with two placeholders leave c unused; text beyond 159 characters is cut.
std::string formatted(const char* format, double a, double b, double c = 0.0) {
    char text[160];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

} // namespace

bool seamIsClean(const std::vector<float>& s) {
    if (s.size() < 2) return true;
    float inside = 0.0f;
    for (size_t i = 1; i < s.size(); ++i) inside = std::max(inside, std::abs(s[i] - s[i - 1]));
    // For 0, 0.25, 0.5 the largest inner step is 0.25 but the seam step is 0.5, so the loop fails.
    return std::abs(s.front() - s.back()) <= inside;
}

MixResult checkAgainst(const MixTarget& t, const MonoSound& s) {
    MixResult r;
    r.loudness = integratedLoudness(s.samples, s.rate);
    r.peak = samplePeakDb(s.samples);
    if (std::abs(r.loudness - t.loudness) > t.tolerance) {
        r.problems.push_back(formatted("loudness %.1f LUFS, target %.1f +- %.1f", r.loudness, t.loudness, t.tolerance));
    }
    if (r.peak > t.peakCeiling) r.problems.push_back(formatted("peak %.1f dBFS above %.1f", r.peak, t.peakCeiling));
    if (t.loops && !seamIsClean(s.samples)) r.problems.emplace_back("the loop clicks at its seam");
    if (t.minLength && s.seconds() < *t.minLength) {
        r.problems.push_back(formatted("lasts %.2f s, at least %.2f wanted", s.seconds(), *t.minLength));
    }
    // The 0.01 s margin absorbs rounding to whole samples: with 2 s wanted, 1.995 passes and 2.02
    // does not.
    if (t.exactLength && std::abs(s.seconds() - *t.exactLength) > 0.01) {
        r.problems.push_back(formatted("lasts %.2f s, %.2f wanted", s.seconds(), *t.exactLength));
    }
    return r;
}

} // namespace sound
