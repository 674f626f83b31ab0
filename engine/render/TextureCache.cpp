/*
 * Turns a content name into a shared texture, stored under the full path the name resolves to, so
 * names that reach the same path share one texture. On a miss it either takes just the size from a
 * PNG header and leaves the pixels to Texture, or decodes the file at once. Failures here are
 * logged and not stored, so a later call tries again. The map holds a reference of its own, so a
 * picture outlives its users until the map is cleared.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// A PNG file's width and height from its header (the signature, then the
// IHDR chunk); nothing for anything else, which is decoded at once.
std::optional<std::pair<int, int>> pngSize(const std::string& path) {
    // O_NONBLOCK keeps the open from waiting on a pipe with no writer; the S_ISREG test then turns
    // away whatever is not a regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    unsigned char header[24];
    const bool read = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                      ::read(fd, header, sizeof header) == static_cast<ssize_t>(sizeof header);
    ::close(fd);
    static constexpr unsigned char kStart[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                                 0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    if (!read || std::memcmp(header, kStart, sizeof kStart) != 0) return std::nullopt;
    const auto bigEndian = [&header](int at) {
        return (std::uint32_t{header[at]} << 24) | (std::uint32_t{header[at + 1]} << 16) |
               (std::uint32_t{header[at + 2]} << 8) | std::uint32_t{header[at + 3]};
    };
    // At most 16384 a side, which also keeps both casts to int in range.
    constexpr std::uint32_t kLargest = 1u << 14;
    // Bytes 0, 0, 2, 128 read as 2 * 256 + 128 = 640.
    const std::uint32_t width = bigEndian(16), height = bigEndian(20);
    if (width == 0 || height == 0 || width > kLargest || height > kLargest) return std::nullopt;
    return std::pair<int, int>(static_cast<int>(width), static_cast<int>(height));
}

} // namespace

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

std::shared_ptr<Texture> TextureCache::addImage(std::string_view name) {
    const std::string path = FileUtils::instance().fullPathForFilename(name);
    if (path.empty()) {
        logError("image not found: " + std::string(name));
        return nullptr;
    }
    if (auto it = byPath_.find(path); it != byPath_.end()) return it->second;
    if (const auto size = decodeWhenDrawn_ ? pngSize(path) : std::nullopt) {
        auto texture = Texture::decodedWhenNeeded(path, std::string(name), size->first, size->second);
        byPath_.emplace(path, texture);
        return texture;
    }
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (surface == nullptr) {
        logError("image " + std::string(name) + " unreadable: " + IMG_GetError());
        return nullptr;
    }
    auto texture = Texture::fromSurface(surface, std::string(name));
    // fromSurface has taken over the surface, even when it returns null, so nothing is freed here.
    if (texture) byPath_.emplace(path, texture);
    return texture;
}

} // namespace engine
