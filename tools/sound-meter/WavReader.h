#pragma once
// Reads the 16-bit PCM mono WAV files the sound synthesiser writes, as
// samples in -1..1.

#include <optional>
#include <string>
#include <vector>

namespace sound {

struct MonoSound {
    int rate = 0;
    std::vector<float> samples;

    double seconds() const { return rate > 0 ? static_cast<double>(samples.size()) / rate : 0.0; }
};

// Nothing, with the reason in `error`, when the file is missing or is not
// 16-bit PCM mono.
std::optional<MonoSound> readMonoWav(const std::string& path, std::string& error);

} // namespace sound
