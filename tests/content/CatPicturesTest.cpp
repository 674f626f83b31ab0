// Each of the 15 cats can be told from the others at a glance: its coat
// colour or its size differs from every other cat's.

#include "DataFolder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Look {
    int width = 0, height = 0;  // of the head and body together
    double r = 0, g = 0, b = 0;  // mean colour of the opaque pixels
};

// Adds a picture's size and opaque pixels to a look; false when it does not load.
bool addPicture(const std::string& file, Look& look, long& pixels) {
    SDL_Surface* loaded = IMG_Load(contenttest::dataPath(file).c_str());
    if (loaded == nullptr) return false;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    look.width = std::max(look.width, s->w);
    look.height += s->h;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            const Uint8* p = row + x * 4;
            if (p[3] < 200) continue;
            look.r += p[0], look.g += p[1], look.b += p[2];
            ++pixels;
        }
    }
    SDL_FreeSurface(s);
    return true;
}

TEST(CatPictures, EveryCatLooksUnlikeEveryOther) {
    std::vector<Look> looks;
    for (int cat = 1; cat <= 15; ++cat) {
        Look look;
        long pixels = 0;
        for (const char* part : {"head", "body"}) {
            char file[48];
            std::snprintf(file, sizeof file, "image/cat/cat%02d/%s.png", cat, part);
            ASSERT_TRUE(addPicture(file, look, pixels)) << file << ": " << IMG_GetError();
        }
        ASSERT_GT(pixels, 0) << "cat " << cat;
        look.r /= pixels, look.g /= pixels, look.b /= pixels;
        looks.push_back(look);
    }
    for (size_t a = 0; a < looks.size(); ++a) {
        for (size_t b = a + 1; b < looks.size(); ++b) {
            const Look& x = looks[a];
            const Look& y = looks[b];
            const double colour = std::abs(x.r - y.r) + std::abs(x.g - y.g) + std::abs(x.b - y.b);
            const int size = std::abs(x.width - y.width) + std::abs(x.height - y.height);
            EXPECT_TRUE(colour > 15.0 || size > 10) << "cat " << a + 1 << " looks like cat " << b + 1;
        }
    }
    IMG_Quit();
}

} // namespace
