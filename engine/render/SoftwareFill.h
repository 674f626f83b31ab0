#pragma once
// Translucent plain rectangles (a dialog's dimmed room) blended straight
// into the frame of SDL's software renderer. SDL's own blend of such a fill
// over a whole frame costs more than the rest of the frame; this loop gives
// the very same pixels in a fraction of the time.
//
// SDL blends a plain colour (r, g, b, a) onto a pixel as
//   c' = c * a / 255 + d * (255 - a) / 255    for each colour channel
//   A' = a + D * (255 - a) / 255               for the frame's alpha
// with integer divisions; a frame without alpha (XRGB) gets 0 there.

#include "engine/base/Color.h"

#include <SDL_render.h>

#include <optional>

namespace engine::softwarefill {

// The whole-pixel rectangle, inside a target of targetW x targetH, that a
// quad (corners in order around it, drawn as triangles 0-1-3 and 1-2-3)
// covers; none unless it is upright, of one translucent colour, and each
// edge lies on a pixel boundary or beyond the target's edge.
std::optional<SDL_Rect> translucentRect(const SDL_Vertex* vertices, int vertexCount, const int* indices,
                                        int indexCount, int targetW, int targetH);

// Whether blend() can draw onto this surface (32-bit ARGB or XRGB, no lock).
bool canBlendOnto(const SDL_Surface* surface);

// Blends the colour over the rectangle (inside the surface) as SDL would.
void blend(SDL_Surface* surface, const SDL_Rect& rect, Color4B colour);

} // namespace engine::softwarefill
