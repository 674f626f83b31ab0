#pragma once
// Reads the header of a RIFF/WAVE file without loading its samples.

#include <optional>
#include <string>

namespace engine {

struct WavInfo {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    long frames = 0;

    double durationSeconds() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0; }
};

// Nothing when the file is missing or is not a PCM WAV (not logged: callers
// decide whether that matters).
std::optional<WavInfo> readWavInfo(const std::string& path);

} // namespace engine
