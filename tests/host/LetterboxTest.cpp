// The real game in windows of every shape, the way the window host drives
// it: each size is drawn, the cat's drawn pixels are found by drawing the
// frame with and without the cat, and a click on them through the window's
// event router must be a tap on the cat. The banner stays inside the room.

#include "host/DesktopServices.h"
#include "host/FrameDrawer.h"
#include "host/HeadlessHost.h"
#include "host/HostOptions.h"
#include "host/HostSession.h"
#include "host/HostSetup.h"
#include "host/WindowEventRouter.h"
#include "support/DataDir.h"
#include "support/LaunchedGame.h"
#include "support/TempDir.h"

#include "app/GameImplLayer.h"
#include "app/NativeEntryPoints.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "model/GameData.h"
#include "room/MainRoomLayer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace {

MainRoomLayer* runningRoom() {
    auto* scene = engine::Director::instance().getRunningScene();
    if (!scene) return nullptr;
    for (const auto& child : scene->getChildren()) {
        if (auto* game = dynamic_cast<GameImplLayer*>(child.get())) return game->getRoom();
    }
    return nullptr;
}

std::uint32_t pixel(SDL_Surface* frame, int x, int y) {
    return *reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(frame->pixels) + y * frame->pitch +
                                                   x * 4);
}

struct Found {
    int count = 0;
    int x = 0; // the found pixel nearest their centre
    int y = 0;
};

// The pixels that differ between two frames of one size. Something in front
// of the cat (a hairball flying off it) may cover the centre, so the pixel
// to tap is the nearest one that differs.
Found differingPixels(SDL_Surface* a, SDL_Surface* b) {
    Found found;
    long long sumX = 0, sumY = 0;
    const auto differs = [&](int x, int y) { return pixel(a, x, y) != pixel(b, x, y); };
    for (int y = 0; y < a->h; ++y) {
        for (int x = 0; x < a->w; ++x) {
            if (!differs(x, y)) continue;
            ++found.count;
            sumX += x;
            sumY += y;
        }
    }
    if (found.count == 0) return found;
    const int cx = static_cast<int>(sumX / found.count), cy = static_cast<int>(sumY / found.count);
    long long best = -1;
    for (int y = 0; y < a->h; ++y) {
        for (int x = 0; x < a->w; ++x) {
            const long long d = static_cast<long long>(x - cx) * (x - cx) + static_cast<long long>(y - cy) * (y - cy);
            if (!differs(x, y) || (best >= 0 && d >= best)) continue;
            best = d;
            found.x = x;
            found.y = y;
        }
    }
    return found;
}

class LetterboxTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto parsed = host::parseHostOptions({"--headless", "--data-dir", testsupport::dataDir(),
                                                    "--writable-dir", dir.file("save"), "--seed", "7", "--language",
                                                    "en"});
        ASSERT_TRUE(parsed.options) << parsed.error;
        host::HostPaths paths;
        ASSERT_TRUE(host::resolveHostPaths(*parsed.options, paths));
        ASSERT_TRUE(host::applyHostSetup(*parsed.options, paths));
        services = std::make_unique<host::DesktopServices>(
            host::DesktopServices::Settings{paths.writableDir, false, nullptr, nullptr});
        services->registerHostMethods();
        drawer = std::make_unique<host::FrameDrawer>(*services);
        session = std::make_unique<host::HostSession>(nativeCreateApplication(), *services);
        router = std::make_unique<host::WindowEventRouter>(*session);
        headless = std::make_unique<host::HeadlessHost>(*session, *drawer, nullptr, dir.path().string());
        engine::Clock::useManual(engine::Clock::now());
        engine::AudioEngine::instance().useNullBackend();
    }
    void TearDown() override { renderer.reset(); }

    // What the window loop does on a resize.
    void resize(int width, int height) {
        renderer.reset();
        renderer = engine::Renderer::createHeadless(width, height);
        router->setPixelSize(width, height);
        engine::Director::instance().setFrameSize(static_cast<float>(width), static_cast<float>(height));
    }
    SDL_Surface* drawFrame() {
        drawer->drawFrame(*renderer, false);
        return renderer->readPixels();
    }
    void click(int x, int y) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
            router->handle(event);
            headless->runFrame();
        }
    }
    // Design point to window pixel through the mapping the input uses.
    static engine::Vec2 windowPixel(engine::Vec2 design) {
        return engine::Director::instance().getViewportMapping().designToWindow(design);
    }

    testsupport::HostedGameSlate slate;
    testsupport::TempDir dir;
    std::unique_ptr<host::DesktopServices> services;
    std::unique_ptr<host::FrameDrawer> drawer;
    std::unique_ptr<host::HostSession> session;
    std::unique_ptr<host::WindowEventRouter> router;
    std::unique_ptr<host::HeadlessHost> headless;
    std::unique_ptr<engine::Renderer> renderer;
};

TEST_F(LetterboxTest, ATapOnTheDrawnCatHitsItInWindowsOfEveryShape) {
    resize(800, 600);
    ASSERT_TRUE(session->launch());
    for (int i = 0; i < 6 * 60 && !runningRoom(); ++i) headless->runFrame(); // past the logo
    MainRoomLayer* room = runningRoom();
    ASSERT_NE(room, nullptr) << "the game scene never came";
    for (int i = 0; i < 60; ++i) headless->runFrame();
    // A new game opens on the first tutorial page, over the cat: closed as a player would.
    const auto back = headless->findShownNode("button_back", 1);
    ASSERT_TRUE(back);
    headless->touchDown(back->x, back->y);
    headless->runFrame();
    headless->touchUp(back->x, back->y);
    for (int i = 0; i < 30; ++i) headless->runFrame();
    const engine::Size design = engine::Director::instance().getDesignResolutionSize();
    EXPECT_LT(design.width, design.height) << "a landscape window still shows the upright room";

    struct Shape {
        int width, height;
    };
    for (const Shape shape : {Shape{800, 600}, Shape{900, 600}, Shape{450, 900}, Shape{900, 600}, Shape{450, 800}}) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        resize(shape.width, shape.height);
        engine::Node* cat = room->getCatInfo(room->getCurrentCatIndex()).catRoot;
        ASSERT_NE(cat, nullptr);
        SDL_Surface* withCat = drawFrame();
        cat->setVisible(false);
        SDL_Surface* withoutCat = drawFrame();
        cat->setVisible(true);
        const Found drawn = differingPixels(withCat, withoutCat);
        SDL_FreeSurface(withCat);
        SDL_FreeSurface(withoutCat);
        ASSERT_GT(drawn.count, 100) << "the cat is drawn";

        const auto tapsBefore = getGameData().recordData.tapCount;
        click(drawn.x, drawn.y);
        EXPECT_EQ(getGameData().recordData.tapCount, tapsBefore + InfInt(1))
            << "the click at (" << drawn.x << ", " << drawn.y << ") missed the cat";

        // The banner lies inside the room's picture, not over the bars.
        const auto banner = services->ads().bannerArea(design);
        ASSERT_TRUE(banner);
        const engine::Vec2 topLeft = windowPixel({banner->origin.x, banner->origin.y + banner->size.height});
        const engine::Vec2 bottomRight = windowPixel({banner->origin.x + banner->size.width, banner->origin.y});
        const engine::Vec2 roomTopLeft = windowPixel({0, design.height});
        const engine::Vec2 roomBottomRight = windowPixel({design.width, 0});
        EXPECT_GE(topLeft.x, roomTopLeft.x - 0.5f);
        EXPECT_GE(topLeft.y, roomTopLeft.y - 0.5f);
        EXPECT_LE(bottomRight.x, roomBottomRight.x + 0.5f);
        EXPECT_LE(bottomRight.y, roomBottomRight.y + 0.5f);
        EXPECT_GE(roomTopLeft.x, -0.5f);
        EXPECT_LE(roomBottomRight.x, static_cast<float>(shape.width) + 0.5f) << "the whole room is in the window";
        EXPECT_LE(roomBottomRight.y, static_cast<float>(shape.height) + 0.5f);
    }
}

} // namespace
