#include "engine/audio/OggInfo.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace engine {
namespace {

// An Ogg page: "OggS", version, flags, granule position (8 bytes), serial,
// sequence, checksum, segment count, segment table.
constexpr std::size_t kPageHeader = 27;

std::uint64_t le64(const unsigned char* p) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = v << 8 | p[i];
    return v;
}

} // namespace

std::optional<WavInfo> readOggVorbisInfo(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < kPageHeader || std::memcmp(bytes.data(), "OggS", 4) != 0) return std::nullopt;
    // The first packet is Vorbis's identification header: 1 "vorbis",
    // version (4), channels (1), rate (4).
    const std::size_t packet = kPageHeader + bytes[26];
    if (bytes.size() < packet + 16 || std::memcmp(bytes.data() + packet, "\x01vorbis", 7) != 0) return std::nullopt;
    WavInfo info;
    info.channels = bytes[packet + 11];
    info.sampleRate = static_cast<int>(bytes[packet + 12] | bytes[packet + 13] << 8 | bytes[packet + 14] << 16 |
                                       static_cast<unsigned>(bytes[packet + 15]) << 24);
    // The last page's granule position counts the frames of the whole stream.
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::size_t last = text.rfind("OggS");
    if (last == std::string_view::npos || last + kPageHeader > bytes.size() || info.sampleRate <= 0) return std::nullopt;
    info.frames = static_cast<long>(le64(bytes.data() + last + 6));
    return info;
}

std::optional<double> soundLengthSeconds(const std::string& path) {
    if (auto wav = readWavInfo(path)) return wav->durationSeconds();
    if (auto ogg = readOggVorbisInfo(path)) return ogg->durationSeconds();
    return std::nullopt;
}

} // namespace engine
