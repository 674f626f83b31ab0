/*
 * Walks the chunks of a WAVE file by their headers and works out the format and length without
 * touching the samples. The "fmt " chunk fills in the format fields, and the first "data" chunk
 * after it ends the walk, its size giving the frame count. A file that ends before then gives
 * nothing.
 */
#include "engine/audio/WavInfo.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {

namespace {

std::uint32_t le32(const unsigned char* p) {
    // Each byte is widened before the shift, as a top byte of 0x80 or more would not fit a signed
    // int.
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

} // namespace

std::optional<WavInfo> readWavInfo(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return std::nullopt;
    if (std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0) return std::nullopt;

    WavInfo info;
    int blockAlign = 0;
    std::array<unsigned char, 8> chunk{};
    while (in.read(reinterpret_cast<char*>(chunk.data()), chunk.size())) {
        const std::uint32_t size = le32(chunk.data() + 4);
        if (std::memcmp(chunk.data(), "fmt ", 4) == 0 && size >= 16) {
            std::array<unsigned char, 16> fmt{};
            if (!in.read(reinterpret_cast<char*>(fmt.data()), fmt.size())) return std::nullopt;
            if (le16(fmt.data()) != 1) return std::nullopt; // PCM only
            info.channels = le16(fmt.data() + 2);
            info.sampleRate = static_cast<int>(le32(fmt.data() + 4));
            blockAlign = le16(fmt.data() + 12);
            info.bitsPerSample = le16(fmt.data() + 14);
            // Skips any format bytes past the 16 read, plus the pad byte that follows a chunk of
            // odd size.
            in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
        } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
            if (blockAlign <= 0 || info.sampleRate <= 0) return std::nullopt;
            // With 16-bit stereo a frame is 4 bytes, so 176400 bytes make 44100 frames.
            info.frames = static_cast<long>(size / static_cast<std::uint32_t>(blockAlign));
            return info;
        } else {
            in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
        }
    }
    return std::nullopt;
}

} // namespace engine
