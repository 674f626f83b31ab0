// A cached picture is blended onto the frame from its runs of clear, opaque
// and translucent pixels; every pixel must come out as SDL's own blit of the
// same picture gives it, onto a frame with alpha and one without, whole and
// clipped.

#include "engine/render/PictureRuns.h"
#include "engine/render/SoftwareFill.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kW = 256, kH = 64;

// Every source level against every alpha: clear and opaque stretches (as a
// turned picture's corners and middle), and rows of every translucent alpha.
std::vector<std::uint32_t> picture() {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kW) * kH);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            std::uint32_t a = static_cast<std::uint32_t>(x * 4 + y) & 255;
            if (x < y) a = 0;            // a clear corner
            if (x > 100 && x < 160) a = 255;  // an opaque middle
            const std::uint32_t r = x & 255, g = (y * 4) & 255, b = (x ^ (y * 3)) & 255;
            pixels[static_cast<std::size_t>(y) * kW + x] = a << 24 | r << 16 | g << 8 | b;
        }
    }
    return pixels;
}

SDL_Surface* frame(std::uint32_t format) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW + 20, kH + 10, 32, format);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            row[x] = static_cast<std::uint32_t>((x * 5 + y) & 255) << 24 | static_cast<std::uint32_t>(y & 255) << 16 |
                     static_cast<std::uint32_t>((255 - x) & 255) << 8 | static_cast<std::uint32_t>((x + y) & 255);
        }
    }
    return s;
}

bool sameBytes(const SDL_Surface* a, const SDL_Surface* b) {
    return a->h == b->h && a->pitch == b->pitch &&
           std::memcmp(a->pixels, b->pixels, static_cast<std::size_t>(a->pitch) * static_cast<std::size_t>(a->h)) == 0;
}

struct Case {
    const char* what;
    std::uint32_t format;
    SDL_Rect clip;
};

TEST(PictureRunsTest, BlendingFromRunsGivesSdlsBlitPixelForPixel) {
    const Case cases[] = {
        {"whole, onto a frame with alpha", SDL_PIXELFORMAT_ARGB8888, {0, 0, kW + 20, kH + 10}},
        {"whole, onto a frame without alpha", SDL_PIXELFORMAT_RGB888, {0, 0, kW + 20, kH + 10}},
        {"clipped through runs of every kind", SDL_PIXELFORMAT_ARGB8888, {40, 12, 90, 30}},
        {"clipped to a single column", SDL_PIXELFORMAT_ARGB8888, {130, 0, 1, kH + 10}},
        {"clipped off the picture", SDL_PIXELFORMAT_ARGB8888, {0, 0, 5, 4}},
    };
    const std::vector<std::uint32_t> pixels = picture();
    const engine::PictureRuns runs(pixels, kW, kH);
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), kW, kH, 32,
                                                             kW * 4, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(source, nullptr);
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_BLEND);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SDL_Surface* bySdl = frame(c.format);
        SDL_Surface* byRuns = frame(c.format);
        ASSERT_TRUE(engine::softwarefill::canBlendOnto(byRuns));
        SDL_SetClipRect(bySdl, &c.clip);
        SDL_Rect at{12, 6, kW, kH};
        SDL_BlitSurface(source, nullptr, bySdl, &at);
        runs.blend(byRuns, 12, 6, c.clip);
        EXPECT_TRUE(sameBytes(bySdl, byRuns));
        SDL_FreeSurface(bySdl);
        SDL_FreeSurface(byRuns);
    }
    SDL_FreeSurface(source);
}

} // namespace
