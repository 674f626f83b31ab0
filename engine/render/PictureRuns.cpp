/*
 * Sorts a picture's pixels by opacity once, at construction, so that each later blend touches only
 * those that alter the frame. The constructor appends runs in row order and notes where each row's
 * begin; blend() uses those indices to walk just the rows inside the clip. Nothing here changes
 * the picture afterwards, so it can be blended repeatedly at different places.
 */
#include "engine/render/PictureRuns.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

std::uint32_t alphaOf(std::uint32_t pixel) { return pixel >> 24; }

// One translucent pixel over the frame's, as SDL blends it.
std::uint32_t blendPixel(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = alphaOf(s), keep = 255 - a;
    // The two weights add up to 255, so no sum exceeds 254 or carries into the next channel. White
    // at alpha 128 over white gives 127 + 126 = 253.
    const std::uint32_t alpha = ((s >> 24) * 255 >> 8) + ((d >> 24) * keep >> 8);
    const std::uint32_t red = (((s >> 16) & 0xff) * a >> 8) + (((d >> 16) & 0xff) * keep >> 8);
    const std::uint32_t green = (((s >> 8) & 0xff) * a >> 8) + (((d >> 8) & 0xff) * keep >> 8);
    const std::uint32_t blue = ((s & 0xff) * a >> 8) + ((d & 0xff) * keep >> 8);
    return alpha << 24 | red << 16 | green << 8 | blue;
}

} // namespace

PictureRuns::PictureRuns(std::vector<std::uint32_t> pixels, int width, int height)
    : pixels_(std::move(pixels)), width_(width), height_(height) {
    rowFirstRun_.reserve(static_cast<std::size_t>(height) + 1);
    for (int y = 0; y < height; ++y) {
        // Taken before the row is scanned, so an entirely clear row gets the same index as the
        // next and loops zero times. Alphas 0, 255, 255, 80, 0 give an opaque run (start 1, length
        // 2) and a translucent one (3, 1).
        rowFirstRun_.push_back(static_cast<std::uint32_t>(runs_.size()));
        const std::uint32_t* row = pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width;) {
            const std::uint32_t a = alphaOf(row[x]);
            int end = x + 1;
            if (a == 0) {
                while (end < width && alphaOf(row[end]) == 0) ++end;
            } else {
                const bool opaque = a == 255;
                while (end < width && alphaOf(row[end]) != 0 && (alphaOf(row[end]) == 255) == opaque) ++end;
                runs_.push_back({static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(end - x),
                                 opaque ? Kind::Opaque : Kind::Translucent});
            }
            x = end;
        }
    }
    rowFirstRun_.push_back(static_cast<std::uint32_t>(runs_.size()));
}

void PictureRuns::blend(SDL_Surface* surface, int x, int y, const SDL_Rect& clip) const {
    // The clip in the picture's own coordinates: with x = -3 and clip.x = 0, drawing starts at
    // column 3.
    const int top = std::max(0, clip.y - y), bottom = std::min(height_, clip.y + clip.h - y);
    const int left = std::max(0, clip.x - x), right = std::min(width_, clip.x + clip.w - x);
    if (left >= right) return;
    auto* rows = static_cast<std::uint8_t*>(surface->pixels);
    for (int row = top; row < bottom; ++row) {
        // Shifted by x, so that one column index serves both out and in; pitch counts bytes, hence
        // the byte pointer.
        auto* out = reinterpret_cast<std::uint32_t*>(rows + static_cast<std::ptrdiff_t>(y + row) * surface->pitch) + x;
        const std::uint32_t* in = pixels_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width_);
        for (std::uint32_t i = rowFirstRun_[static_cast<std::size_t>(row)];
             i < rowFirstRun_[static_cast<std::size_t>(row) + 1]; ++i) {
            const Run& run = runs_[i];
            const int from = std::max(left, static_cast<int>(run.start));
            const int to = std::min(right, static_cast<int>(run.start + run.length));
            if (from >= to) continue;
            if (run.kind == Kind::Opaque) {
                std::memcpy(out + from, in + from, static_cast<std::size_t>(to - from) * 4);
            } else {
                for (int p = from; p < to; ++p) out[p] = blendPixel(in[p], out[p]);
            }
        }
    }
}

} // namespace engine
