// The software renderer's shortcuts (frames in the textures' format, opaque
// pictures copied, the clear skipped under the background, turned and scaled
// pictures rasterised once) draw the pixels of the plain path: the shipped
// room with its hairballs and an animating cat, frame after frame, compared
// pixel by pixel.
//
// The tolerance: SDL blends into ARGB8888 with its fast alpha blitters,
// which round differently from the exact per-pixel formula it uses for
// 32-bit RGBA and for scaled blits (a cached scaled picture is blended
// unscaled); blended edge pixels may so differ by a few levels per channel
// (6 at most), and only a small share of the frame is blended edges. Opaque
// pictures and every redraw from the cache are exact.

#include "app/GameLayer.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneDrawer.h"
#include "model/GameData.h"
#include "support/DataDir.h"
#include "support/NewGame.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Frame = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

constexpr int kBlendTolerance = 6;
constexpr double kLargestBlendedShare = 0.03;

// "" when equal (within `tolerance` per channel, on at most `share` of the
// pixels), else how many pixels differ and the first beyond the tolerance.
std::string difference(SDL_Surface* a, SDL_Surface* b, int tolerance = 0, double share = 0) {
    long differing = 0;
    bool beyond = false;
    std::string first;
    for (int y = 0; y < a->h; ++y) {
        const auto* rowA = static_cast<const std::uint8_t*>(a->pixels) + y * a->pitch;
        const auto* rowB = static_cast<const std::uint8_t*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < a->w; ++x) {
            if (std::equal(rowA + x * 4, rowA + x * 4 + 4, rowB + x * 4)) continue;
            ++differing;
            int worst = 0;
            for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(rowA[x * 4 + c] - rowB[x * 4 + c]));
            if (worst > tolerance && !beyond) {
                beyond = true;
                std::ostringstream at;
                at << "(" << x << ", " << y << "): " << int(rowA[x * 4]) << "," << int(rowA[x * 4 + 1]) << ","
                   << int(rowA[x * 4 + 2]) << "," << int(rowA[x * 4 + 3]) << " vs " << int(rowB[x * 4]) << ","
                   << int(rowB[x * 4 + 1]) << "," << int(rowB[x * 4 + 2]) << "," << int(rowB[x * 4 + 3]);
                first = at.str();
            }
        }
    }
    const bool tooMany = static_cast<double>(differing) > share * a->w * a->h;
    if (!beyond && !tooMany) return "";
    return std::to_string(differing) + " pixels differ" + (beyond ? ", first beyond the tolerance at " + first : "");
}

class SoftwareDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::startNewGame({testsupport::dataDir() + "/"}, 11);
        auto& director = engine::Director::instance();
        director.setFrameSize(kWidth, kHeight);
        // Hairballs of every kind, each at its own random size.
        for (int i = 0; i < 64; ++i) getHairballData(i) = {0, 1, 51 + i % 3};
        getGameData().hairballNum = 64;
        auto scene = GameLayer::createScene();
        director.runWithScene(scene);
        director.tick(0.0f);
        ASSERT_EQ(scene->getChildrenCount(), 1u) << "the game scene has no room";
    }
    void TearDown() override {
        engine::Renderer::setShortcuts({});
        testsupport::endNewGame();
    }

    static Frame draw(engine::Renderer& renderer) {
        engine::SceneDrawer::drawRunningScene(renderer);
        renderer.endFrame();
        return Frame(renderer.readPixels());
    }
};

TEST_F(SoftwareDrawingTest, ShortcutsDrawThePixelsOfThePlainPath) {
    engine::RenderShortcuts none;
    none.fastTargetFormat = none.opaqueWithoutBlending = none.skipCoveredClear = none.scaledPictureCache =
        none.translucentFillLoop = false;
    engine::Renderer::setShortcuts(none);
    auto plain = engine::Renderer::createHeadless(kWidth, kHeight);
    // Whole frames in exact poses (drawn partially, pictures are drawn in the
    // nearest pose of a grid, up to a pixel off).
    engine::RenderShortcuts exact;
    exact.partialRedraw = false;
    engine::Renderer::setShortcuts(exact);
    auto fast = engine::Renderer::createHeadless(kWidth, kHeight);
    ASSERT_TRUE(plain && fast);

    auto& director = engine::Director::instance();
    // Several poses of the cat; each drawn three times by the fast path: the
    // first draws directly, the second makes the cached pictures, the third
    // draws from them.
    for (int pose = 0; pose < 4; ++pose) {
        engine::Renderer::setShortcuts(none);
        const Frame expected = draw(*plain);
        engine::Renderer::setShortcuts(exact);
        const Frame first = draw(*fast);
        const Frame caching = draw(*fast);
        const Frame cached = draw(*fast);
        ASSERT_TRUE(expected && first && caching && cached);
        EXPECT_EQ(difference(expected.get(), first.get(), kBlendTolerance, kLargestBlendedShare), "")
            << "pose " << pose << ", first drawing";
        EXPECT_EQ(difference(expected.get(), caching.get(), kBlendTolerance, kLargestBlendedShare), "")
            << "pose " << pose << ", through the cache";
        EXPECT_EQ(difference(caching.get(), cached.get()), "") << "pose " << pose << ", from the cache";
        for (int i = 0; i < 7; ++i) {
            engine::Clock::advance(1.0 / 60);
            director.tick(1.0f / 60);
        }
    }
}

// The room as it plays (the cat animating, hairballs lying about), drawn
// only where each frame changed, is byte for byte the room drawn whole.
TEST_F(SoftwareDrawingTest, TheRoomDrawnPartiallyIsTheRoomDrawnWhole) {
    auto partial = engine::Renderer::createHeadless(kWidth, kHeight);
    auto whole = engine::Renderer::createHeadless(kWidth, kHeight);
    ASSERT_TRUE(partial && whole && partial->drawsPartially());
    auto& director = engine::Director::instance();
    int partialFrames = 0;
    for (int frame = 0; frame < 24; ++frame) {
        const Frame drawnPartially = draw(*partial);
        whole->redrawAll();
        const Frame drawnWhole = draw(*whole);
        ASSERT_TRUE(drawnPartially && drawnWhole);
        EXPECT_EQ(difference(drawnPartially.get(), drawnWhole.get()), "") << "frame " << frame;
        if (!partial->lastRedraw().whole) ++partialFrames;
        engine::Clock::advance(1.0 / 30);
        director.tick(1.0f / 30);
    }
    EXPECT_GT(partialFrames, 0);
}

} // namespace
