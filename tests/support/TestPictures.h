#pragma once
// Pictures made on the spot for tests (small one-colour PNGs) and the M+ 1
// font the content pipeline ships as the game's default font.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <string>

namespace testsupport {

// Found by the content pipeline in Debian's fonts-mplus (VELUNE_MPLUS_FONT).
inline const char* const kMplusFont = VELUNE_MPLUS_FONT;

struct Pixel {
    std::uint8_t r, g, b, a;
};

// A w x h PNG of one colour.
inline bool writeSolidPng(const std::string& path, int w, int h, Pixel colour) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (s == nullptr) return false;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, colour.r, colour.g, colour.b, colour.a));
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

} // namespace testsupport
