#pragma once
// Loudness of a mono sound as an EBU R128 meter reads it: K-weighted,
// 400 ms blocks overlapping by 75 %, gated at -70 LUFS and 10 LU below
// the mean. Most of the game's effects are shorter than one block; such a
// sound is measured as a single block over its whole length, so a click and
// a purr can still be compared.

#include <vector>

namespace sound {

// Integrated loudness in LUFS; -70 for silence.
double integratedLoudness(const std::vector<float>& samples, int rate);

// Loudest sample in dBFS; -inf for silence.
double samplePeakDb(const std::vector<float>& samples);

} // namespace sound
