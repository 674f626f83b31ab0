#pragma once
// A picture's quad turned and scaled into a picture of its own, texel for
// texel (the nearest texel to each pixel's centre, unblended), for the
// software picture cache's posed pictures: SDL rasterises a textured
// triangle with divisions at every pixel; a parallelogram's texture walks
// in equal steps along each row, so this costs a fraction of that. Nearly
// SDL's pixels (a texel more or less along an edge), which a posed picture
// is anyway.

#include <SDL_render.h>
#include <SDL_surface.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace engine::quadraster {

// The quad (bottom-left, bottom-right, top-right, top-left; a
// parallelogram), each corner less (x, y), into a transparent picture of
// w x h: none when the source is not 32-bit ARGB in memory or the quad is no
// parallelogram.
std::optional<std::vector<std::uint32_t>> rasterise(const SDL_Surface* source, const SDL_Vertex* quad, int x, int y,
                                                    int w, int h);

} // namespace engine::quadraster
