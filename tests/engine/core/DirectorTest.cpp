/*
 * Drives the shared director one tick at a time with chosen frame lengths and checks what each
 * frame leaves behind. The order of work is read from a text log, while scene changes are observed
 * after the tick that carries them out. The size tests set a design and a window size, then
 * compare the viewport and the conversions between window points, counted from the top, and design
 * points, counted from the bottom.
 */
#include "engine/core/Director.h"

#include "engine/core/CallFunc.h"

#include "DirectorFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;

using DirectorTest = DirectorFixture;

// Drawing follows the frame, in the host's loop (tests/engine/render/DirectorDrawTest).
TEST_F(DirectorTest, OneFrameRunsActionsThenUpdatesThenTimers) {
    std::vector<std::string> log;
    struct Updating : Node {
        std::vector<std::string>* log = nullptr;
        void update(float) override { log->push_back("update"); }
    };
    RefPtr<Updating> node = makeRef<Updating>();
    node->log = &log;
    scene->addChild(node);
    node->scheduleUpdate();
    // An interval of zero makes the timer due on the next frame. It is scheduled before the action
    // is started, so the expected order comes from the phases of the frame and not from the order
    // of these calls.
    node->schedule([&](float) { log.push_back("timer"); }, 0.0f, "timer");
    node->runAction(CallFunc::create([&] { log.push_back("action"); }));

    director().tick(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"action", "update", "timer"}));

    log.clear();
    director().pause();
    director().tick(0.016f);
    EXPECT_TRUE(log.empty()) << "a paused director runs nothing";
}

TEST_F(DirectorTest, EndReleasesTheSceneAtTheNextFrame) {
    RefPtr<Node> node = Node::create();
    scene->addChild(node);
    // This is a request: the scene stays until the next tick, so code running inside a frame can
    // still use it.
    director().end();
    EXPECT_FALSE(director().hasEnded());
    director().tick(0.016f);
    EXPECT_TRUE(director().hasEnded());
    EXPECT_EQ(director().getRunningScene(), nullptr);
    EXPECT_FALSE(node->isRunning());
    // A tick after the end must not count as a frame, so the total is compared across one.
    const auto frames = director().getTotalFrames();
    director().tick(0.016f);
    EXPECT_EQ(director().getTotalFrames(), frames);
}

struct ShowAllCase {
    Size design;
    Size frame;
    Rect viewport;
};

TEST_F(DirectorTest, ShowAllFitsTheDesignInTheWindowWithBars) {
    const std::vector<ShowAllCase> cases = {
        {{720, 1280}, {450, 800}, {0, 0, 450, 800}},      // same shape
        {{720, 1280}, {900, 800}, {225, 0, 450, 800}},    // wider: bars left and right
        {{1280, 720}, {1280, 1000}, {0, 140, 1280, 720}}, // taller: bars top and bottom
    };
    // The smaller of the two ratios sets the scale. For a 900x800 window, 900/720 is 1.25 and
    // 800/1280 is 0.625, so the design becomes 450x800 and the left bar is (900 - 450) / 2 = 225.
    for (const ShowAllCase& c : cases) {
        director().setDesignResolutionSize(c.design.width, c.design.height);
        director().setFrameSize(c.frame.width, c.frame.height);
        EXPECT_EQ(director().getViewportRect(), c.viewport);
        EXPECT_EQ(director().getVisibleSize(), c.design);
        EXPECT_EQ(director().getVisibleOrigin(), Vec2());
        // The window's top-left corner of the viewport is the design's top left.
        const Vec2 topLeft{c.viewport.getMinX(), c.frame.height - c.viewport.getMaxY()};
        const Vec2 gl = director().convertToGL(topLeft);
        EXPECT_FLOAT_EQ(gl.x, 0.0f);
        EXPECT_FLOAT_EQ(gl.y, c.design.height);
        const Vec2 back = director().convertToUI(gl);
        EXPECT_FLOAT_EQ(back.x, topLeft.x);
        EXPECT_FLOAT_EQ(back.y, topLeft.y);
    }
    // Relies on the last case above still being set: 140 of bar plus 720 of viewport puts its
    // bottom edge at 860 from the window's top.
    const Vec2 bottomMiddle = director().convertToGL({640, 860});
    EXPECT_FLOAT_EQ(bottomMiddle.x, 640.0f);
    EXPECT_FLOAT_EQ(bottomMiddle.y, 0.0f);
}

TEST_F(DirectorTest, ScenesAndLayersCoverTheDesignResolution) {
    director().setDesignResolutionSize(720, 1280);
    RefPtr<Scene> fresh = Scene::create();
    EXPECT_EQ(fresh->getContentSize(), Size(720, 1280));
    EXPECT_EQ(fresh->getBoundingBox(), Rect(0, 0, 720, 1280));
}

TEST_F(DirectorTest, BadSizesAndIntervalsAreRefused) {
    testsupport::LogCapture log;
    director().setDesignResolutionSize(0, 100);
    director().setFrameSize(100, -1);
    director().setAnimationInterval(0.0);
    // Each refused call logs one line and leaves the earlier setting in place.
    EXPECT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(director().getAnimationInterval(), Director::kDefaultAnimationInterval);
    director().setAnimationInterval(1.0 / 30.0);
    EXPECT_DOUBLE_EQ(director().getAnimationInterval(), 1.0 / 30.0);
}

} // namespace
