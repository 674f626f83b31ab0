#include "engine/render/SoftwareFill.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace engine::softwarefill {

namespace {

bool sameColour(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// One edge of the rectangle as a whole pixel within 0..size: on a pixel
// boundary, or beyond the target's edge (low edge at or below 0, high edge
// at or above size) where a fraction leaves no trace.
std::optional<int> lowEdge(float v, int size) {
    if (v <= 0) return 0;
    if (v != std::floor(v) || v > static_cast<float>(size)) return std::nullopt;
    return static_cast<int>(v);
}

std::optional<int> highEdge(float v, int size) {
    if (v >= static_cast<float>(size)) return size;
    if (v != std::floor(v) || v < 0) return std::nullopt;
    return static_cast<int>(v);
}

// x / 255 in each 16-bit lane, each at most 255 * 255: (x + 1 + (x >> 8)) >> 8
// is exact there and never carries out of its lane.
inline std::uint32_t dividePairBy255(std::uint32_t lanes) {
    return ((lanes + 0x00010001u + ((lanes >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

// One row in plain integer arithmetic on whole pixels, two channels a
// multiply, which the compiler turns into vector code.
void blendRow(std::uint32_t* row, int count, std::uint32_t share, std::uint32_t inverse, std::uint32_t kept) {
    for (int x = 0; x < count; ++x) {
        const std::uint32_t d = row[x] & kept;
        const std::uint32_t redBlue = dividePairBy255((d & 0x00ff00ffu) * inverse);
        const std::uint32_t alphaGreen = dividePairBy255(((d >> 8) & 0x00ff00ffu) * inverse);
        row[x] = share + (redBlue | (alphaGreen << 8));
    }
}

} // namespace

std::optional<SDL_Rect> translucentRect(const SDL_Vertex* v, int vertexCount, const int* indices, int indexCount,
                                        int targetW, int targetH) {
    static const int kQuadIndices[6] = {0, 1, 3, 1, 2, 3};
    if (vertexCount != 4 || indexCount != 6 || !std::equal(indices, indices + 6, kQuadIndices)) return std::nullopt;
    const SDL_Color colour = v[0].color;
    if (colour.a == 0 || colour.a == 255) return std::nullopt;
    float minX = v[0].position.x, maxX = minX, minY = v[0].position.y, maxY = minY;
    for (int i = 0; i < 4; ++i) {
        if (!sameColour(v[i].color, colour)) return std::nullopt;
        minX = std::min(minX, v[i].position.x);
        maxX = std::max(maxX, v[i].position.x);
        minY = std::min(minY, v[i].position.y);
        maxY = std::max(maxY, v[i].position.y);
    }
    // Every corner a corner of the bounds, sharing one coordinate with the
    // next and none with the one opposite.
    for (int i = 0; i < 4; ++i) {
        const SDL_FPoint& p = v[i].position;
        const SDL_FPoint& next = v[(i + 1) % 4].position;
        const SDL_FPoint& opposite = v[(i + 2) % 4].position;
        const bool corner = (p.x == minX || p.x == maxX) && (p.y == minY || p.y == maxY);
        const bool adjacent = (p.x == next.x) != (p.y == next.y);
        if (!corner || !adjacent || p.x == opposite.x || p.y == opposite.y) return std::nullopt;
    }
    const auto left = lowEdge(minX, targetW), right = highEdge(maxX, targetW);
    const auto top = lowEdge(minY, targetH), bottom = highEdge(maxY, targetH);
    if (!left || !right || !top || !bottom || *right <= *left || *bottom <= *top) return std::nullopt;
    return SDL_Rect{*left, *top, *right - *left, *bottom - *top};
}

bool canBlendOnto(const SDL_Surface* surface) {
    return surface != nullptr && surface->pixels != nullptr && !SDL_MUSTLOCK(surface) &&
           surface->format != nullptr &&
           (surface->format->format == SDL_PIXELFORMAT_ARGB8888 || surface->format->format == SDL_PIXELFORMAT_RGB888);
}

void blend(SDL_Surface* surface, const SDL_Rect& rect, Color4B colour) {
    const bool keepsAlpha = surface->format->format == SDL_PIXELFORMAT_ARGB8888;
    const std::uint32_t a = colour.a;
    // The colour's share, the same for every pixel. No lane carries into the
    // next: the colour's share plus the frame's never passes 255.
    const std::uint32_t share = ((keepsAlpha ? a : 0u) << 24) | (colour.r * a / 255 << 16) |
                                (colour.g * a / 255 << 8) | (colour.b * a / 255);
    const std::uint32_t kept = keepsAlpha ? 0xffffffffu : 0x00ffffffu;
    auto* rows = static_cast<std::uint8_t*>(surface->pixels);
    const std::ptrdiff_t pitch = surface->pitch;
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        blendRow(reinterpret_cast<std::uint32_t*>(rows + y * pitch) + rect.x, rect.w, share, 255 - a, kept);
    }
}

} // namespace engine::softwarefill
