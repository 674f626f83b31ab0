#pragma once
// Writes 16-bit PCM mono WAV files.

#include <string>
#include <vector>

bool writeWav(const std::string& path, const std::vector<float>& samples, int rate);
