/*
 * Loads a whole WAV file into memory and walks its chunks until it finds sample data preceded by
 * an accepted format chunk. Samples are scaled to floats, and the first usable data chunk ends the
 * search.
 */
#include "WavReader.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace sound {
namespace {

// Little-endian read. The casts to unsigned char stop bytes from 0x80 up from being sign-extended,
// and the caller must ensure four bytes exist at that offset.
std::uint32_t get32(const std::string& b, size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t get16(const std::string& b, size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

} // namespace

std::optional<MonoSound> readMonoWav(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot be read";
        return std::nullopt;
    }
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        error = "is not a RIFF/WAVE file";
        return std::nullopt;
    }
    MonoSound sound;
    bool formatOk = false;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::uint32_t size = get32(bytes, at + 4);
        const size_t body = at + 8;
        // Comparing with the bytes left cannot overflow, since the loop condition guarantees body
        // <= bytes.size(). A chunk that claims more ends the search.
        if (size > bytes.size() - body) break;
        if (id == "fmt " && size >= 16) {
            // Format tag 1 is PCM, followed by the channel count and the bits per sample.
            formatOk = get16(bytes, body) == 1 && get16(bytes, body + 2) == 1 && get16(bytes, body + 14) == 16;
            sound.rate = static_cast<int>(get32(bytes, body + 4));
        } else if (id == "data" && formatOk) {
            sound.samples.reserve(size / 2);
            // An odd last byte is ignored. -32768 becomes -1.0 and 32767 lands just under 1.
            for (size_t i = body; i + 1 < body + size; i += 2) {
                sound.samples.push_back(static_cast<std::int16_t>(get16(bytes, i)) / 32768.0f);
            }
            return sound;
        }
        // RIFF pads chunks to even length, so a size of 5 advances by 6.
        at = body + size + (size & 1);
    }
    error = formatOk ? "has no sample data" : "is not 16-bit PCM mono";
    return std::nullopt;
}

} // namespace sound
