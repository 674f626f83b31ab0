#pragma once
// Reads the length of an Ogg Vorbis file (the game's music) from its first
// and last pages, without decoding it.

#include "engine/audio/WavInfo.h"

#include <optional>
#include <string>

namespace engine {

// Rate, channels and frames as for a WAV (bitsPerSample 0: Vorbis has
// none). Nothing when the file is missing or is not Ogg Vorbis.
std::optional<WavInfo> readOggVorbisInfo(const std::string& path);

// A WAV's or an Ogg Vorbis file's length in seconds; nothing for anything else.
std::optional<double> soundLengthSeconds(const std::string& path);

} // namespace engine
