// A translucent plain rectangle (a dialog's dimmed room) is blended by our
// own loop in the software renderer; every frame must show exactly the
// pixels SDL's blend of the same fill gives, and whatever the loop does not
// take must be left to SDL untouched.

#include "engine/render/Renderer.h"
#include "engine/render/SoftwareFill.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Every level of red and green, with blue and the frame's alpha mixed from
// both: each channel meets every value.
SDL_Surface* variedSurface(int w, int h, std::uint32_t format) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    // A failed allocation goes back as null for the caller to check. Otherwise the caller owns the
    // surface and either frees it or hands it on to a texture.
    if (s == nullptr) return nullptr;
    for (int y = 0; y < h; ++y) {
        // Rows are found by the pitch, which counts bytes and may exceed w * 4, so the step is
        // taken on a byte pointer before the cast to whole pixels.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) {
            // At x = 3, y = 5 this gives r 3, g 5, b 6 and a 26. As 7 is odd, x * 7 takes all 256
            // alpha values along a row of 256 pixels. In a format without alpha the same byte is
            // still written, as filler.
            const std::uint32_t r = x & 255, g = y & 255, b = (x ^ y) & 255, a = (x * 7 + y) & 255;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    return s;
}

// Returns an empty text for equal buffers, so that a mismatch shows up as one readable line
// instead of a failure per byte. Both buffers must hold at least `bytes` bytes.
std::string firstDifference(const std::uint8_t* expected, const std::uint8_t* drawn, std::size_t bytes) {
    std::size_t count = 0, first = bytes;
    for (std::size_t i = 0; i < bytes; ++i) {
        if (expected[i] == drawn[i]) continue;
        // Only the first mismatch sets the position; later ones just raise the count.
        if (count++ == 0) first = i;
    }
    if (count == 0) return "";
    // The byte leads back to the pixel: with a pitch of 1024, byte 5126 is row 5 (5120), then 6
    // bytes on, which is x = 1 and its third byte.
    return std::to_string(count) + " bytes differ, first at byte " + std::to_string(first) + ": " +
           std::to_string(drawn[first]) + " instead of " + std::to_string(expected[first]);
}

// The loop against SDL's own blend of the same geometry, on every value of
// every channel, for frames with alpha (ARGB) and without (XRGB).
TEST(TranslucentFillTest, TheLoopBlendsAsSdlDoes) {
    // x and y must each run through 0 to 255 for red and green to meet every value; a smaller side
    // would leave some out.
    constexpr int kSide = 256;
    // The alphas stay between 1 and 254, with both ends and the values around the middle, where a
    // rounding that differs from SDL's by one would show.
    const std::vector<engine::Color4B> colours = {
        {0, 0, 0, 1},     {0, 0, 0, 128},   {0, 0, 0, 254},     {255, 255, 255, 1},   {255, 255, 255, 129},
        {200, 37, 91, 2}, {13, 250, 128, 127}, {128, 128, 128, 200}, {255, 0, 77, 254}, {91, 180, 3, 64},
    };
    // SDL's RGB888 takes four bytes a pixel despite its name, the top one unused, so the same
    // 32-bit words fill both formats.
    for (const std::uint32_t format : {Uint32{SDL_PIXELFORMAT_ARGB8888}, Uint32{SDL_PIXELFORMAT_RGB888}}) {
        for (const engine::Color4B& c : colours) {
            SCOPED_TRACE(std::string(SDL_GetPixelFormatName(format)) + " colour " + std::to_string(c.r) + "," +
                         std::to_string(c.g) + "," + std::to_string(c.b) + " alpha " + std::to_string(c.a));
            // Both blends start from identical pixels, each on its own surface, since each
            // overwrites what it reads.
            SDL_Surface* bySdl = variedSurface(kSide, kSide, format);
            SDL_Surface* byLoop = variedSurface(kSide, kSide, format);
            ASSERT_TRUE(bySdl != nullptr && byLoop != nullptr);
            ASSERT_TRUE(engine::softwarefill::canBlendOnto(byLoop));
            SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(bySdl);
            ASSERT_NE(sdl, nullptr);
            // Geometry without a texture uses the renderer's draw blend mode, which starts as no
            // blending; without this call SDL would simply overwrite the pixels.
            SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
            const SDL_Color colour{c.r, c.g, c.b, c.a};
            const float side = kSide;
            const SDL_Vertex quad[4] = {{{0, side}, colour, {0, 0}},
                                        {{side, side}, colour, {0, 0}},
                                        {{side, 0}, colour, {0, 0}},
                                        {{0, 0}, colour, {0, 0}}};
            // Two triangles share the diagonal from corner 1 (256, 256) to corner 3 (0, 0) and
            // together cover the whole surface.
            const int indices[6] = {0, 1, 3, 1, 2, 3};
            SDL_RenderGeometry(sdl, nullptr, quad, 4, indices, 6);
            // SDL may hold the geometry back in its queue, so it is flushed before the surface's
            // pixels are read directly.
            SDL_RenderFlush(sdl);
            engine::softwarefill::blend(byLoop, SDL_Rect{0, 0, kSide, kSide}, c);
            // All four bytes of each pixel are compared, so the frame's alpha, or the unused byte
            // of XRGB, has to match as well.
            EXPECT_EQ(firstDifference(static_cast<const std::uint8_t*>(bySdl->pixels),
                                      static_cast<const std::uint8_t*>(byLoop->pixels),
                                      static_cast<std::size_t>(bySdl->pitch) * kSide),
                      "");
            // The renderer draws into bySdl, so it goes before the surface does.
            SDL_DestroyRenderer(sdl);
            SDL_FreeSurface(bySdl);
            SDL_FreeSurface(byLoop);
        }
    }
}

// The corners in the case table are written out for this size (64 and 48 as right and top edge),
// so a change here needs new corners there.
constexpr int kFrameW = 64;
constexpr int kFrameH = 48;

struct Case {
    const char* name;
    std::array<engine::Vec2, 4> corners;  // design coordinates (= pixels, y up), in order around
    engine::Color4B colour;
    bool loops;  // whether our loop draws it, rather than SDL
    bool textured = false;
    std::optional<engine::Rect> clip = std::nullopt;
    bool ontoTexture = false;
    // Colour of corner 3 alone. It defaults to `colour`, declared earlier and so already set,
    // which leaves a row of one colour unless it names another.
    engine::Color4B lastCorner = colour;
};

// Empty pixels mean that the set-up or the reading of the frame failed.
struct Drawn {
    std::vector<std::uint8_t> pixels;
    int drawCalls = 0;
};

// A varied, partly transparent picture over a translucent clear, then the case's fill.
Drawn drawFrame(const Case& c, bool loop) {
    // The shortcuts are shared by all renderers and stay changed on return, so the caller has to
    // put them back. Only the one flag differs between the two drawings.
    engine::RenderShortcuts shortcuts = engine::Renderer::shortcuts();
    shortcuts.translucentFillLoop = loop;
    engine::Renderer::setShortcuts(shortcuts);
    auto renderer = engine::Renderer::createHeadless(kFrameW, kFrameH);
    auto background = engine::Texture::fromSurface(variedSurface(kFrameW, kFrameH, SDL_PIXELFORMAT_ARGB8888), "room");
    auto picture = engine::Texture::fromSurface(variedSurface(4, 4, SDL_PIXELFORMAT_ARGB8888), "picture");
    if (!renderer || !background || !picture) return {};
    SDL_Renderer* sdl = renderer->sdlRenderer();
    SDL_Texture* target = nullptr;
    if (c.ontoTexture) {
        target = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kFrameW, kFrameH);
        SDL_SetRenderTarget(sdl, target);
    }
    renderer->beginFrame({12, 34, 56, 200});
    const float w = kFrameW, h = kFrameH;
    const engine::Color4B opaque;
    // The corners run from the bottom left with y up, while v counts from the picture's top, hence
    // v = 1 at y = 0.
    const engine::DrawVertex room[4] = {
        {0, 0, opaque, 0, 1}, {w, 0, opaque, 1, 1}, {w, h, opaque, 1, 0}, {0, h, opaque, 0, 0}};
    renderer->drawQuad(background.get(), room);
    // Pushed after the background, so the clip limits the fill alone.
    if (c.clip) renderer->pushClip(*c.clip);
    engine::DrawVertex fill[4];
    for (int i = 0; i < 4; ++i) {
        // u and v come out as (0, 1), (1, 1), (1, 0), (0, 0), the same order as for the room.
        fill[i] = {c.corners[i].x, c.corners[i].y, i == 3 ? c.lastCorner : c.colour, i == 1 || i == 2 ? 1.f : 0.f,
                   i < 2 ? 1.f : 0.f};
    }
    renderer->drawQuad(c.textured ? picture.get() : nullptr, fill);
    if (c.clip) renderer->popClip();
    renderer->endFrame();
    Drawn drawn;
    drawn.drawCalls = renderer->drawCallsLastFrame();
    SDL_Surface* frame = renderer->readPixels();
    if (frame != nullptr) {
        const auto* first = static_cast<const std::uint8_t*>(frame->pixels);
        // The bytes are copied out, as the surface is freed right after.
        drawn.pixels.assign(first, first + static_cast<std::size_t>(frame->pitch) * static_cast<std::size_t>(frame->h));
        SDL_FreeSurface(frame);
    }
    if (target != nullptr) {
        // The texture is taken off as the target before it is destroyed.
        SDL_SetRenderTarget(sdl, nullptr);
        SDL_DestroyTexture(target);
    }
    return drawn;
}

TEST(TranslucentFillTest, FramesShowSdlsPixelsWhetherTheLoopDrawsOrNot) {
    using V = engine::Vec2;
    const std::array<V, 4> whole = {V{0, 0}, V{64, 0}, V{64, 48}, V{0, 48}};
    // The rows that expect the loop are plain, upright rectangles of one translucent colour whose
    // edges within the frame lie on whole pixels. An edge at -3.5 is cut off by the frame and does
    // not matter; one at 10.5 covers half a pixel and leaves the fill to SDL.
    const std::vector<Case> cases = {
        {"whole frame, half dark", whole, {0, 0, 0, 128}, true},
        {"whole frame, faintest", whole, {200, 100, 50, 1}, true},
        {"whole frame, nearly opaque", whole, {255, 255, 255, 254}, true},
        {"beyond the frame, fractional edges outside", {V{-3.5f, -2.25f}, V{70.5f, -2.25f}, V{70.5f, 50.75f}, V{-3.5f, 50.75f}},
         {30, 60, 90, 100}, true},
        {"a sub-rectangle", {V{10, 7}, V{41, 7}, V{41, 30}, V{10, 30}}, {255, 0, 128, 128}, true},
        {"partly outside, whole pixels", {V{-5, -3}, V{20, -3}, V{20, 15}, V{-5, 15}}, {90, 30, 200, 150}, true},
        {"at the right edge", {V{50, 0}, V{64, 0}, V{64, 20}, V{50, 20}}, {0, 255, 0, 77}, true},
        {"corners starting top-right, going the other way", {V{41, 30}, V{10, 30}, V{10, 7}, V{41, 7}},
         {5, 6, 7, 200}, true},
        {"textured", whole, {255, 255, 255, 128}, false, true},
        {"turned", {V{32, 4}, V{56, 24}, V{32, 44}, V{8, 24}}, {0, 0, 0, 128}, false},
        {"a fractional edge inside", {V{10.5f, 7}, V{41, 7}, V{41, 30}, V{10.5f, 30}}, {0, 0, 0, 128}, false},
        {"clipped", whole, {0, 0, 0, 128}, true, false, engine::Rect{5, 5, 30, 30}},
        {"onto a picture", whole, {0, 0, 0, 128}, false, false, std::nullopt, true},
        {"opaque", whole, {10, 20, 30, 255}, false},
        {"corners of two colours", whole, {0, 0, 0, 128}, false, false, std::nullopt, false, {0, 0, 0, 127}},
    };
    const engine::RenderShortcuts shipped = engine::Renderer::shortcuts();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Drawn bySdl = drawFrame(c, false);
        const Drawn withLoop = drawFrame(c, true);
        // Put back before the assertions, since a failing ASSERT leaves the test at once and would
        // pass the changed flag on to later tests.
        engine::Renderer::setShortcuts(shipped);
        // Two empty results would compare equal, and firstDifference reads the same number of
        // bytes from both, so both points are settled first.
        ASSERT_FALSE(bySdl.pixels.empty());
        ASSERT_EQ(bySdl.pixels.size(), withLoop.pixels.size());
        EXPECT_EQ(firstDifference(bySdl.pixels.data(), withLoop.pixels.data(), bySdl.pixels.size()), "");
        // Our loop makes no SDL call.
        EXPECT_EQ(withLoop.drawCalls, bySdl.drawCalls - (c.loops ? 1 : 0));
    }
}

} // namespace
