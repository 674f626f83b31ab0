// The host's frame: Director::tick, then SceneDrawer::drawRunningScene through
// the director's viewport mapping, the same one touches are converted with.

#include "engine/core/Director.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/base/FileUtils.h"
#include "engine/core/Scene.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

#include "RenderTestSupport.h"
#include "support/LoadedPictures.h"
#include "support/TempDir.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace {

class DirectorDrawTest : public ::testing::Test {
protected:
    void SetUp() override { director.reset(); }
    void TearDown() override {
        director.reset();
        testsupport::forgetPicturesAndFolders();
    }

    // One turn of the host's loop: update, then draw.
    void frame(engine::Renderer& renderer) {
        director.tick(1.0f / 60);
        engine::SceneDrawer::drawRunningScene(renderer);
        renderer.endFrame();
    }

    engine::Director& director = engine::Director::instance();
};

// The frame drawn after a tick shows the running scene at the design
// resolution; the frame can then be saved as a PNG.
TEST_F(DirectorDrawTest, EachFrameDrawsTheRunningSceneAfterItsTick) {
    director.setDesignResolutionSize(90, 160);
    director.setFrameSize(45, 80);
    auto renderer = engine::Renderer::createHeadless(45, 80);  // half size
    auto scene = engine::Scene::create();
    auto top = engine::LayerColor::create({0, 200, 0, 255}, 90, 80);
    top->setPosition(0, 80);
    scene->addChild(top);
    director.runWithScene(scene);
    frame(*renderer);

    SDL_Surface* drawn = renderer->readPixels();
    ASSERT_NE(drawn, nullptr);
    EXPECT_TRUE(rendertest::near(rendertest::pixelAt(drawn, 20, 10), {0, 200, 0, 255}));
    EXPECT_TRUE(rendertest::near(rendertest::pixelAt(drawn, 20, 70), {0, 0, 0, 255}));
    SDL_FreeSurface(drawn);

    // A paused director's frame still draws.
    director.pause();
    top->setOpacity(0);
    frame(*renderer);
    testsupport::TempDir dir;
    ASSERT_TRUE(renderer->saveFramePNG(dir.file("shot.png")));
    SDL_Surface* saved = IMG_Load(dir.file("shot.png").c_str());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->w, 45);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(saved, SDL_PIXELFORMAT_RGBA32, 0);
    EXPECT_TRUE(rendertest::near(rendertest::pixelAt(rgba, 20, 10), {0, 0, 0, 255}));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(saved);
}

struct PixelBox {
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;  // inclusive
    bool empty() const { return right < left; }
};

// The pixels of the frame close to `colour`.
PixelBox findDrawn(SDL_Surface* frame, rendertest::Pixel colour) {
    PixelBox box;
    for (int y = 0; y < frame->h; ++y) {
        for (int x = 0; x < frame->w; ++x) {
            if (!rendertest::near(rendertest::pixelAt(frame, x, y), colour)) continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

struct WindowCase {
    int width, height;
};

// Whatever the window's shape, a finger on the pixels where a sprite was
// drawn lands on that sprite, and one beside them does not.
TEST_F(DirectorDrawTest, ATapOnASpritesDrawnPixelsHitsThatSprite) {
    const WindowCase cases[] = {
        {720, 1280},   // the design size
        {1000, 1280},  // wider: bars left and right
        {450, 900},    // taller and smaller: bars top and bottom
        {1280, 720},   // landscape: a narrow column in the middle
    };
    constexpr rendertest::Pixel kRed{255, 0, 0, 255};
    testsupport::TempDir dir;
    ASSERT_TRUE(rendertest::writeSolidPng(dir.file("red.png"), 100, 60, kRed));
    engine::FileUtils::instance().setSearchPaths({dir.path().string() + "/"});

    for (const WindowCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        director.reset();
        director.setDesignResolutionSize(720, 1280);
        director.setFrameSize(static_cast<float>(c.width), static_cast<float>(c.height));
        auto renderer = engine::Renderer::createHeadless(c.width, c.height);
        ASSERT_TRUE(renderer);
        auto scene = engine::Scene::create();
        auto sprite = engine::Sprite::create("red.png");
        ASSERT_TRUE(sprite);
        sprite->setPosition(200, 900);
        sprite->setScale(1.5f);
        scene->addChild(sprite);
        int hits = 0;
        auto listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [&](engine::Touch* touch, engine::Event*) {
            const engine::Vec2 inParent = sprite->getParent()->convertToNodeSpace(touch->getLocation());
            if (sprite->getBoundingBox().containsPoint(inParent)) ++hits;
            return false;
        };
        director.getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, sprite.get());
        director.runWithScene(scene);
        frame(*renderer);

        SDL_Surface* drawn = renderer->readPixels();
        ASSERT_NE(drawn, nullptr);
        const PixelBox box = findDrawn(drawn, kRed);
        SDL_FreeSurface(drawn);
        ASSERT_FALSE(box.empty());

        // A finger at the middle of a pixel, in window pixels (y down).
        const auto tapAt = [&](int x, int y) {
            const int before = hits;
            const engine::Vec2 point = director.convertToGL({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            director.getTouchInput().touchesBegan({{0, point}});
            director.getTouchInput().touchesEnded({{0, point}});
            return hits > before;
        };
        EXPECT_TRUE(tapAt((box.left + box.right) / 2, (box.top + box.bottom) / 2));
        // One pixel in from each corner: an edge pixel may be only partly covered.
        EXPECT_TRUE(tapAt(box.left + 1, box.top + 1)) << "top left";
        EXPECT_TRUE(tapAt(box.right - 1, box.top + 1)) << "top right";
        EXPECT_TRUE(tapAt(box.left + 1, box.bottom - 1)) << "bottom left";
        EXPECT_TRUE(tapAt(box.right - 1, box.bottom - 1)) << "bottom right";
        EXPECT_FALSE(tapAt(box.left - 2, (box.top + box.bottom) / 2)) << "beside the sprite";
        EXPECT_FALSE(tapAt((box.left + box.right) / 2, box.bottom + 2)) << "below the sprite";
    }
}

} // namespace
