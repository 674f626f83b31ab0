// The software renderer keeps scaled pictures it has drawn twice and blits
// them after that. Whatever it keeps, every frame must show the pixels of a
// direct draw: in particular, equal pictures at different places (a column
// of identical buttons, a row of switches) share one kept picture, and each
// must still appear where it is drawn.

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include "RenderTestSupport.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kFrameW = 64;
constexpr int kFrameH = 16;
constexpr float kSide = 8; // a 4 x 4 picture drawn at twice its size

using Frame = std::vector<float>; // left edges of the pictures drawn in one frame

struct Case {
    const char* name;
    std::vector<Frame> frames;
};

// Draws every frame and returns the pixels of each.
std::vector<std::vector<std::uint8_t>> drawFrames(engine::Texture& texture, const std::vector<Frame>& frames,
                                                  std::size_t* keptPictures) {
    auto renderer = engine::Renderer::createHeadless(kFrameW, kFrameH);
    std::vector<std::vector<std::uint8_t>> pixels;
    const engine::Color4B white;
    for (const Frame& lefts : frames) {
        renderer->beginFrame();
        for (float x : lefts) {
            const engine::DrawVertex quad[4] = {{x, 2, white, 0, 1},
                                                {x + kSide, 2, white, 1, 1},
                                                {x + kSide, 2 + kSide, white, 1, 0},
                                                {x, 2 + kSide, white, 0, 0}};
            renderer->drawQuad(&texture, quad);
        }
        renderer->endFrame();
        SDL_Surface* frame = renderer->readPixels();
        const auto* first = static_cast<const std::uint8_t*>(frame->pixels);
        pixels.emplace_back(first, first + static_cast<std::size_t>(frame->pitch) * static_cast<std::size_t>(frame->h));
        SDL_FreeSurface(frame);
    }
    if (keptPictures != nullptr) *keptPictures = renderer->cachedPictures();
    return pixels;
}

TEST(PictureCacheTest, EveryFrameShowsTheDirectDrawsPixels) {
    const std::vector<Case> cases = {
        {"two equal pictures side by side", {{0, 16}, {0, 16}, {0, 16}, {0, 16}}},
        {"three equal pictures at one sub-pixel offset", {{0.5f, 20.5f, 40.5f}, {0.5f, 20.5f, 40.5f}, {0.5f, 20.5f, 40.5f}}},
        {"one picture, then an equal one elsewhere", {{0}, {0}, {0}, {30}, {30}, {0, 30}}},
        {"a picture moved by whole pixels", {{0}, {0}, {5}, {5}, {11}, {11}}},
    };
    testsupport::TempDir dir;
    ASSERT_TRUE(rendertest::writeTwoColourPng(dir.file("p.png"), 4, 4, {255, 0, 0, 255}, {0, 0, 255, 255}));

    const engine::RenderShortcuts shipped = engine::Renderer::shortcuts();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto texture = engine::Texture::fromSurface(IMG_Load(dir.file("p.png").c_str()), "p.png");
        ASSERT_NE(texture, nullptr);

        engine::RenderShortcuts direct = shipped;
        direct.scaledPictureCache = false;
        engine::Renderer::setShortcuts(direct);
        const auto expected = drawFrames(*texture, c.frames, nullptr);

        engine::RenderShortcuts cached = shipped;
        cached.scaledPictureCache = true;
        cached.partialRedraw = false;  // whole frames, exact poses: the direct draw's pixels
        engine::Renderer::setShortcuts(cached);
        std::size_t kept = 0;
        const auto drawn = drawFrames(*texture, c.frames, &kept);
        engine::Renderer::setShortcuts(shipped);

        EXPECT_GT(kept, 0u) << "the cache was never used";
        for (std::size_t f = 0; f < c.frames.size(); ++f) {
            EXPECT_TRUE(drawn[f] == expected[f]) << "frame " << f;
        }
    }
}

} // namespace

namespace {

// Drawn partially, a turned picture goes to the nearest pose of the cache's
// grid: poses a fraction of a step apart share one picture, another pose
// gets its own.
TEST(PictureCacheTest, NearlyEqualPosesShareOnePicture) {
    testsupport::TempDir dir;
    ASSERT_TRUE(rendertest::writeTwoColourPng(dir.file("p.png"), 20, 10, {255, 0, 0, 255}, {0, 0, 255, 255}));
    auto texture = engine::Texture::fromSurface(IMG_Load(dir.file("p.png").c_str()), "p.png");
    ASSERT_NE(texture, nullptr);
    auto renderer = engine::Renderer::createHeadless(64, 64);
    ASSERT_TRUE(renderer->drawsPartially());
    const engine::Color4B white;
    const auto turned = [&](float degrees) {
        const float c = std::cos(degrees * 3.14159265f / 180), s = std::sin(degrees * 3.14159265f / 180);
        const auto corner = [&](float x, float y, float u, float v) {
            return engine::DrawVertex{32 + x * c - y * s, 32 + x * s + y * c, white, u, v};
        };
        const engine::DrawVertex quad[4] = {corner(-10, -5, 0, 1), corner(10, -5, 1, 1), corner(10, 5, 1, 0),
                                            corner(-10, 5, 0, 0)};
        renderer->beginFrame();
        renderer->drawQuad(texture.get(), quad);
        renderer->endFrame();
    };
    turned(30.0f);
    const std::size_t first = renderer->cachedPictures();
    turned(30.1f);
    turned(29.9f);
    EXPECT_EQ(renderer->cachedPictures(), first) << "poses within a step of each other";
    turned(33.0f);
    EXPECT_EQ(renderer->cachedPictures(), first + 1);
}

} // namespace
