#pragma once
// Pictures and fonts for render tests, made on the spot: small PNGs written
// into a temporary folder, and the Debian M+ font the game ships.

#include "support/TestPictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace rendertest {

using testsupport::kMplusFont;
using testsupport::Pixel;
using testsupport::writeSolidPng;

// A PNG split into a left and a right half of two colours.
inline bool writeTwoColourPng(const std::string& path, int w, int h, Pixel left, Pixel right) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (s == nullptr) return false;
    SDL_Rect l{0, 0, w / 2, h};
    SDL_Rect r{w / 2, 0, w - w / 2, h};
    SDL_FillRect(s, &l, SDL_MapRGBA(s->format, left.r, left.g, left.b, left.a));
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, right.r, right.g, right.b, right.a));
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// Pixel at (x, y), top-left origin, of an RGBA32 surface.
inline Pixel pixelAt(SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

inline bool near(Pixel p, Pixel q, int tolerance = 3) {
    auto close = [&](int a, int b) { return a - b <= tolerance && b - a <= tolerance; };
    return close(p.r, q.r) && close(p.g, q.g) && close(p.b, q.b) && close(p.a, q.a);
}

} // namespace rendertest
