#pragma once
// A picture of the software picture cache (a turned cat part) kept as its
// pixels cut, row by row, into runs of clear, opaque and translucent pixels,
// and blended onto the frame from those runs: clear runs are skipped, opaque
// ones copied, only the translucent edges blended. SDL's blit goes through
// every pixel, its transparent corners and opaque middle alike; this gives
// the very same pixels, as SDL blends a picture with alpha onto 32-bit ARGB
// or XRGB (per channel: c * a >> 8 plus d * (255 - a) >> 8; the frame's alpha
// a * 255 >> 8 plus D * (255 - a) >> 8; a = 0 leaves the pixel, a = 255
// replaces it).

#include <SDL_rect.h>
#include <SDL_surface.h>

#include <cstdint>
#include <vector>

namespace engine {

class PictureRuns {
public:
    // Pixels of `width` x `height` in ARGB8888, row after row.
    PictureRuns(std::vector<std::uint32_t> pixels, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }
    std::size_t bytes() const { return pixels_.size() * 4 + runs_.size() * sizeof(Run) + rowFirstRun_.size() * 4; }

    // Blends the picture, its top-left corner at (x, y), onto the surface
    // (one softwarefill::canBlendOnto takes) inside `clip`, which lies
    // inside the surface.
    void blend(SDL_Surface* surface, int x, int y, const SDL_Rect& clip) const;

private:
    enum class Kind : std::uint8_t { Opaque, Translucent };
    struct Run {
        std::uint32_t start = 0, length = 0;
        Kind kind = Kind::Opaque;
    };

    std::vector<std::uint32_t> pixels_;
    int width_ = 0, height_ = 0;
    std::vector<Run> runs_;                  // clear pixels have none
    std::vector<std::uint32_t> rowFirstRun_;  // per row, and one past the last
};

} // namespace engine
