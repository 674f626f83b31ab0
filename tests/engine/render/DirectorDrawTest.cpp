#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlSceneRenderer.h"

#include "RenderTestSupport.h"
#include "support/TempDir.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

namespace {

// The director's frame ends by drawing its scene at the design resolution on
// the current renderer; the frame can then be saved as a PNG.
TEST(DirectorDrawTest, EveryTickDrawsTheRunningScene) {
    engine::Director& director = engine::Director::instance();
    director.reset();
    director.setDesignResolutionSize(90, 160);
    auto renderer = engine::Renderer::createHeadless(45, 80);  // half size
    director.setSceneRenderer(std::make_shared<engine::SdlSceneRenderer>());
    auto scene = engine::Scene::create();
    auto top = engine::LayerColor::create({0, 200, 0, 255}, 90, 80);
    top->setPosition(0, 80);
    scene->addChild(top);
    director.runWithScene(scene);
    director.tick(1.0f / 60);

    SDL_Surface* frame = renderer->readPixels();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(rendertest::near(rendertest::pixelAt(frame, 20, 10), {0, 200, 0, 255}));
    EXPECT_TRUE(rendertest::near(rendertest::pixelAt(frame, 20, 70), {0, 0, 0, 255}));
    SDL_FreeSurface(frame);

    top->setOpacity(0);
    director.tick(1.0f / 60);
    testsupport::TempDir dir;
    ASSERT_TRUE(renderer->saveFramePNG(dir.file("shot.png")));
    SDL_Surface* saved = IMG_Load(dir.file("shot.png").c_str());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->w, 45);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(saved, SDL_PIXELFORMAT_RGBA32, 0);
    EXPECT_TRUE(rendertest::near(rendertest::pixelAt(rgba, 20, 10), {0, 0, 0, 255}));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(saved);
    director.reset();
}

} // namespace
