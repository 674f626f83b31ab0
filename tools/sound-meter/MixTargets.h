#pragma once
// The mix sheet: for every sound file of the data folder, the loudness it
// must have, how far it may stray, its loudest allowed sample, and for
// music whether it loops and how long it lasts. One line a file:
//
//   sound/bgm/normal.wav  -23  1  -3  loop min-length=120
//
// Fields: data path, target LUFS, tolerance LU, peak ceiling dBFS, then any
// of `loop`, `min-length=SECONDS`, `length=SECONDS`. `#` starts a comment.

#include <optional>
#include <string>
#include <vector>

namespace sound {

struct MixTarget {
    std::string path;
    double loudness = 0.0;
    double tolerance = 0.0;
    double peakCeiling = 0.0;
    bool loops = false;
    std::optional<double> minLength;
    std::optional<double> exactLength;
};

// Nothing, with "FILE:LINE: what" in `error`, for a sheet that does not parse.
std::optional<std::vector<MixTarget>> readMixTargets(const std::string& path, std::string& error);

} // namespace sound
