#pragma once
// Holds one measured sound against its line of the mix sheet.

#include "MixTargets.h"
#include "WavReader.h"

#include <string>
#include <vector>

namespace sound {

struct MixResult {
    double loudness = 0.0; // LUFS
    double peak = 0.0;     // dBFS
    std::vector<std::string> problems; // empty when the sound meets its target
};

MixResult checkAgainst(const MixTarget& target, const MonoSound& sound);

// A loop's seam is clean when the step from its last sample back to its
// first is no larger than the largest step inside the file.
bool seamIsClean(const std::vector<float>& samples);

} // namespace sound
