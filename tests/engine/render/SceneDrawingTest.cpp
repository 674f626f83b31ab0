/*
 * Builds small node trees, draws them through SceneDrawer into a headless 100 x 100 renderer, and
 * checks the resulting pixels, draw calls, fingerprints and cached pictures. The fixture writes
 * two PNGs into a temporary folder and makes that folder the search path, so sprites are created
 * by bare file name. A drawn frame runs beginFrame, drawTree, endFrame and then readPixels, whose
 * surface the caller frees. Node positions count y upwards while surface rows count downwards, and
 * probe converts between the two. A fingerprint sends the same tree through drawTree between its
 * own begin and end calls instead.
 */
#include "engine/base/FileUtils.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextStrips.h"
#include "engine/render/TextureCache.h"

#include "RenderTestSupport.h"
#include "support/LoadedPictures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <utility>

namespace {

using engine::Color4B;
using rendertest::Pixel;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kGrey{40, 40, 40, 255};
constexpr Pixel kGreen{0, 255, 0, 255};

class SceneDrawingTest : public ::testing::Test {
protected:
    // Runs before each test, so each starts with a new folder and a new renderer whose picture
    // cache and draw call count owe nothing to the test before.
    void SetUp() override {
        engine::FileUtils::instance().setSearchPaths({dir.path().string() + "/"});
        ASSERT_TRUE(rendertest::writeTwoColourPng(dir.file("halves.png"), 20, 10, kRed, kBlue));
        ASSERT_TRUE(rendertest::writeSolidPng(dir.file("green.png"), 10, 10, kGreen));
        renderer = engine::Renderer::createHeadless(100, 100);
        ASSERT_NE(renderer, nullptr);
    }
    // Pictures are looked up by name and each test writes the same names into another folder, so
    // what was loaded is dropped between tests.
    void TearDown() override { testsupport::forgetPicturesAndFolders(); }

    // Draws the tree and reads the frame; pixel rows are counted from the top.
    Pixel probe(engine::Node& root, int x, int yUp) {
        renderer->beginFrame({0, 0, 0, 255});
        engine::SceneDrawer::drawTree(root, *renderer);
        renderer->endFrame();
        SDL_Surface* frame = renderer->readPixels();
        // The frame has rows 0 to 99, so yUp 80 reads row 19. The whole tree is drawn again for
        // each probe, which lets a test change a node between two probes.
        const Pixel p = rendertest::pixelAt(frame, x, 99 - yUp);
        SDL_FreeSurface(frame);
        return p;
    }

    testsupport::TempDir dir;
    std::unique_ptr<engine::Renderer> renderer;
};

TEST_F(SceneDrawingTest, SmallSceneMatchesAtProbePoints) {
    auto root = engine::Node::create();
    root->addChild(engine::LayerColor::create({40, 40, 40, 255}, 100, 100));

    // The picture is 20 x 10, so it covers x 10 to 30 and y 75 to 85; the probes at x 15 and 25
    // fall in the middle of each half.
    auto plain = engine::Sprite::create("halves.png");  // centred on (20, 80): red left, blue right
    ASSERT_TRUE(plain);
    plain->setPosition(20, 80);
    root->addChild(plain);

    auto flipped = engine::Sprite::create("halves.png");
    flipped->setPosition(60, 80);
    flipped->setFlippedX(true);
    root->addChild(flipped);

    auto scaled = engine::Sprite::create("green.png");  // 10x10 scaled to 30x30, anchor bottom-left
    scaled->setAnchorPoint({0, 0});
    scaled->setPosition(5, 5);
    // From the corner at (5, 5) the sprite reaches (35, 35), so the probes at 33 and 37 lie two
    // units either side of its edge.
    scaled->setScale(3);
    root->addChild(scaled);

    // A parent at half opacity that cascades it: the child shows half green over grey.
    auto faded = engine::Node::create();
    faded->setCascadeOpacityEnabled(true);
    faded->setOpacity(128);
    auto fadedChild = engine::Sprite::create("green.png");
    fadedChild->setPosition(60, 20);
    faded->addChild(fadedChild);
    root->addChild(faded);

    // Z-order: the red dot is added last but lies below the sprite.
    auto top = engine::Sprite::create("green.png");
    top->setPosition(85, 50);
    root->addChild(top, 2);
    auto dot = engine::DrawNode::create();
    dot->drawDot({85, 50}, 4, {255, 0, 0, 255});
    // The corner at (45, 45) makes this polygon concave. At x 45 the shape ends at y 45, so (45,
    // 48) lies in the notch, where a fill of the outline's convex hull would show blue.
    dot->drawSolidPoly({{40, 40}, {50, 40}, {50, 50}, {45, 45}, {40, 50}}, {0, 0, 255, 255});
    dot->drawSegment({5, 95}, {95, 95}, 2, {255, 255, 255, 255});
    root->addChild(dot, 1);

    // White, as large as the frame and above everything else by z-order: if it were drawn despite
    // being hidden, the probes would read white.
    auto hidden = engine::LayerColor::create({255, 255, 255, 255}, 100, 100);
    hidden->setVisible(false);
    root->addChild(hidden, 10);

    EXPECT_TRUE(rendertest::near(probe(*root, 15, 80), kRed));
    EXPECT_TRUE(rendertest::near(probe(*root, 25, 80), kBlue));
    EXPECT_TRUE(rendertest::near(probe(*root, 55, 80), kBlue));   // flipped: blue on the left
    EXPECT_TRUE(rendertest::near(probe(*root, 65, 80), kRed));
    EXPECT_TRUE(rendertest::near(probe(*root, 33, 33), kGreen));   // inside the scaled sprite
    EXPECT_TRUE(rendertest::near(probe(*root, 37, 37), kGrey));    // just outside it
    // Opacity 128 is about 0.502, so green becomes 255 x 0.502 + 40 x 0.498, about 148, and red
    // and blue keep 40 x 0.498, about 20. Without the cascade the child would be pure green.
    EXPECT_TRUE(rendertest::near(probe(*root, 60, 20), {20, 148, 20, 255}, 4));
    EXPECT_TRUE(rendertest::near(probe(*root, 85, 50), kGreen));   // z 2 over z 1
    EXPECT_TRUE(rendertest::near(probe(*root, 42, 42), kBlue));    // polygon
    EXPECT_TRUE(rendertest::near(probe(*root, 45, 48), kGrey));    // its notch
    EXPECT_TRUE(rendertest::near(probe(*root, 50, 95), {255, 255, 255, 255}));  // segment
    EXPECT_TRUE(rendertest::near(probe(*root, 50, 90), kGrey));
}

TEST_F(SceneDrawingTest, RotationTurnsClockwiseAboutTheAnchor) {
    auto root = engine::Node::create();
    auto sprite = engine::Sprite::create("halves.png");
    sprite->setPosition(50, 50);
    // The turned sprite covers x 45 to 55 and y 40 to 60. The probe at x 58 would be inside the
    // unturned one, so black there shows that the outline turned too, not just the colours.
    sprite->setRotation(90);  // red half now above, blue below
    root->addChild(sprite);
    EXPECT_TRUE(rendertest::near(probe(*root, 50, 55), kRed));
    EXPECT_TRUE(rendertest::near(probe(*root, 50, 45), kBlue));
    EXPECT_TRUE(rendertest::near(probe(*root, 58, 50), {0, 0, 0, 255}));
}

// An atlas frame stored turned 90 degrees clockwise comes out upright: the
// texture's right (blue) half is the picture's top.
TEST_F(SceneDrawingTest, RotatedAtlasFramesAreTurnedBack) {
    // The texture is stored 20 x 10, but the frame's width and height below are those of the
    // upright picture, 10 x 20. The black probe at x 57 would be coloured if the stored shape were
    // drawn as it lies.
    engine::SpriteFrame frame = engine::SpriteFrame::wholeTexture(engine::TextureCache::instance().addImage("halves.png"));
    frame.rotated = true;
    frame.width = 10;
    frame.height = 20;
    frame.sourceWidth = 10;
    frame.sourceHeight = 20;
    auto root = engine::Node::create();
    auto sprite = engine::Sprite::createWithSpriteFrame(frame);
    EXPECT_EQ(sprite->getContentSize(), (engine::Size{10, 20}));
    sprite->setPosition(50, 50);
    root->addChild(sprite);
    EXPECT_TRUE(rendertest::near(probe(*root, 50, 55), kBlue));
    EXPECT_TRUE(rendertest::near(probe(*root, 50, 45), kRed));
    EXPECT_TRUE(rendertest::near(probe(*root, 57, 50), {0, 0, 0, 255}));
}

TEST_F(SceneDrawingTest, LabelsTakeTheirTextSizeAndDrawTheirColour) {
    auto label = engine::Label::create("HH", rendertest::kMplusFont, 40);
    label->setTextColor({255, 255, 0, 255});
    EXPECT_GT(label->getContentSize().width, 30);
    EXPECT_GT(label->getContentSize().height, 30);
    // Puts the text's lower left corner at the origin, so that it extends into the frame rather
    // than being centred on its corner.
    label->setAnchorPoint({0, 0});
    int yellow = 0;
    renderer->beginFrame({0, 0, 0, 255});
    engine::SceneDrawer::drawTree(*label, *renderer);
    renderer->endFrame();
    SDL_Surface* frame = renderer->readPixels();
    for (int y = 0; y < 100; ++y) {
        // Adds one for each matching pixel. The tolerance of 10 leaves out most blended glyph
        // edges, so the count rests on the solid strokes.
        for (int x = 0; x < 100; ++x) yellow += rendertest::near(rendertest::pixelAt(frame, x, y), {255, 255, 0, 255}, 10);
    }
    SDL_FreeSurface(frame);
    EXPECT_GT(yellow, 100);

    label->setDimensions(200, 0);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 200);
    label->setString("");
    EXPECT_GT(label->getContentSize().height, 0);  // an empty text keeps a line's height
}

// The credits text is taller than a texture may be; it is drawn in strips
// that meet without a gap.
TEST_F(SceneDrawingTest, VeryTallTextsAreDrawnInStrips) {
    std::string lines;
    for (int i = 0; i < 120; ++i) lines += "MMMMMMMMMMMMMMMMMMMM\n";
    auto label = engine::Label::create(lines, rendertest::kMplusFont, 30);
    // With more than two strips' worth of rows, the text has to be cut at least twice.
    ASSERT_GT(label->getContentSize().height, 2 * engine::TextStrips::kStripRows);
    label->setAnchorPoint({0, 0});
    // Only a slice around the first strip boundary (a line or less above
    // kStripRows) is in the frame.
    auto root = engine::Node::create();
    // Places the point kStripRows below the label's top at y 50, mid-frame. If the label were 3000
    // high and a strip 1000, the bottom would be at -1950 and the top at 1050, so row 1000 from
    // the top would land on 50.
    label->setPosition(0, -(label->getContentSize().height - engine::TextStrips::kStripRows) + 50);
    label->setColor({0, 255, 0});
    root->addChild(label);
    renderer->beginFrame({0, 0, 0, 255});
    engine::SceneDrawer::drawTree(*root, *renderer);
    renderer->endFrame();
    SDL_Surface* frame = renderer->readPixels();
    int greenRows = 0;
    for (int y = 0; y < 100; ++y) {
        bool green = false;
        // Stops at the first green pixel, since a row counts once however much text it holds.
        for (int x = 0; x < 100 && !green; ++x) green = rendertest::pixelAt(frame, x, y).g > 128;
        greenRows += green ? 1 : 0;
    }
    SDL_FreeSurface(frame);
    EXPECT_GT(greenRows, 40);  // text on both sides of the cut
}

TEST_F(SceneDrawingTest, SpritesOfOneTextureAreOneDrawCall) {
    auto root = engine::Node::create();
    for (int i = 0; i < 20; ++i) {
        auto s = engine::Sprite::create("green.png");
        s->setPosition(static_cast<float>(i * 5), 50);
        root->addChild(s);
    }
    // Only the drawing matters here; the pixel is ignored. The count read next is that of the
    // frame probe has just ended.
    probe(*root, 0, 0);
    EXPECT_EQ(renderer->drawCallsLastFrame(), 1);
}

TEST_F(SceneDrawingTest, PolygonsOfAnyWindingAreFilled) {
    const std::vector<engine::Vec2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // Four corners give two triangles of three points each, hence six. The reversed square must
    // give as many, so callers need not order their corners.
    EXPECT_EQ(engine::triangulatePolygon(square).size(), 6u);
    const std::vector<engine::Vec2> clockwise(square.rbegin(), square.rend());
    EXPECT_EQ(engine::triangulatePolygon(clockwise).size(), 6u);
    // Three points on one line enclose no area, so there is no triangle to return.
    EXPECT_TRUE(engine::triangulatePolygon({{0, 0}, {1, 1}, {2, 2}}).empty());
}

} // namespace

namespace {

TEST_F(SceneDrawingTest, FingerprintChangesExactlyWhenThePictureWould) {
    auto root = engine::Node::create();
    root->addChild(engine::LayerColor::create({40, 40, 40, 255}, 100, 100));
    auto sprite = engine::Sprite::create("halves.png");
    ASSERT_TRUE(sprite);
    sprite->setPosition(20, 80);
    root->addChild(sprite);
    auto label = engine::Label::create("12", rendertest::kMplusFont, 12);
    label->setPosition(50, 50);
    root->addChild(label);

    // Sends the tree through the ordinary drawing path with no frame begun, so a fingerprint can
    // be taken without drawing one.
    auto fingerprint = [&] {
        renderer->beginFingerprint();
        engine::SceneDrawer::drawTree(*root, *renderer);
        return renderer->endFingerprint();
    };
    const auto before = fingerprint();
    EXPECT_EQ(fingerprint(), before) << "the same tree, the same fingerprint";

    // Each change, then its undoing: the fingerprint follows both ways.
    const std::pair<const char*, std::function<void(bool)>> changes[] = {
        {"moved", [&](bool on) { sprite->setPosition(on ? 21.0f : 20.0f, 80); }},
        {"flipped", [&](bool on) { sprite->setFlippedX(on); }},
        {"faded", [&](bool on) { sprite->setOpacity(on ? 200 : 255); }},
        {"hidden", [&](bool on) { sprite->setVisible(!on); }},
        {"picture", [&](bool on) { sprite->setTexture(on ? "green.png" : "halves.png"); }},
    };
    for (const auto& [what, change] : changes) {
        // Each change is undone before the next is tried, so every comparison is with the same
        // starting tree and one change cannot hide behind another.
        change(true);
        EXPECT_NE(fingerprint(), before) << what;
        change(false);
        EXPECT_EQ(fingerprint(), before) << what << " undone";
    }

    // A new text is a new picture; the same text again is not.
    label->setString("13");
    // Becomes the new reference, because setting "13" a second time has to be compared with the
    // first "13", not with the original "12".
    const auto counted = fingerprint();
    EXPECT_NE(counted, before);
    label->setString("13");
    EXPECT_EQ(fingerprint(), counted);
}

TEST_F(SceneDrawingTest, FingerprintingDrawsNothing) {
    auto root = engine::Node::create();
    root->addChild(engine::LayerColor::create({40, 40, 40, 255}, 100, 100));
    const Pixel drawn = probe(*root, 50, 50);
    // The frame is cleared to black and then only fingerprinted. The probe above found grey from
    // the same tree, so black here cannot come from a tree that draws nothing.
    renderer->beginFrame({0, 0, 0, 255});
    renderer->beginFingerprint();
    engine::SceneDrawer::drawTree(*root, *renderer);
    renderer->endFingerprint();
    renderer->endFrame();
    SDL_Surface* frame = renderer->readPixels();
    EXPECT_TRUE(rendertest::near(rendertest::pixelAt(frame, 50, 50), {0, 0, 0, 255}));
    EXPECT_TRUE(rendertest::near(drawn, kGrey));
    SDL_FreeSurface(frame);
}

} // namespace

namespace {

// Drawn whole each frame, turned and scaled pictures get a cached picture
// the second time they are drawn alike; a moving one never repeats and gets
// none; the cached draw is the direct one, pixel for pixel.
TEST_F(SceneDrawingTest, RepeatedTurnedPicturesAreCachedMovingOnesAreNot) {
    // Shortcuts are set on the Renderer class, not on one renderer, so the current ones are kept
    // here to be put back at the end.
    const engine::RenderShortcuts shipped = engine::Renderer::shortcuts();
    engine::RenderShortcuts whole = shipped;
    whole.partialRedraw = false;
    engine::Renderer::setShortcuts(whole);
    auto root = engine::Node::create();
    root->addChild(engine::LayerColor::create({40, 40, 40, 255}, 100, 100));
    auto still = engine::Sprite::create("halves.png");
    ASSERT_TRUE(still);
    still->setPosition(30, 30);
    still->setRotation(30);
    still->setScale(1.5f);
    root->addChild(still);
    // Hands back the surface it read, and the caller must free it. Two are held at once below, to
    // compare the direct draw with the cached one.
    auto frame = [&] {
        renderer->beginFrame({0, 0, 0, 255});
        engine::SceneDrawer::drawTree(*root, *renderer);
        renderer->endFrame();
        return renderer->readPixels();
    };
    SDL_Surface* direct = frame();
    EXPECT_EQ(renderer->cachedPictures(), 0u) << "seen once";
    SDL_Surface* cached = frame();
    EXPECT_EQ(renderer->cachedPictures(), 1u) << "seen twice";
    ASSERT_TRUE(direct && cached);
    EXPECT_EQ(std::memcmp(direct->pixels, cached->pixels, static_cast<std::size_t>(direct->pitch) * direct->h), 0);
    SDL_FreeSurface(direct);
    SDL_FreeSurface(cached);

    auto moving = engine::Sprite::create("green.png");
    moving->setScale(1.3f);
    root->addChild(moving);
    for (int i = 0; i < 10; ++i) {
        // Equal pictures a whole number of pixels apart can share one cached picture, so the step
        // is fractional: from 20 to 49.7, the ten positions have ten different fractions, .0, .3,
        // .6, .9, .2 and so on.
        moving->setPosition(20.0f + 3.3f * static_cast<float>(i), 70);
        SDL_FreeSurface(frame());
    }
    EXPECT_EQ(renderer->cachedPictures(), 1u) << "the moving picture repeats no geometry";
    engine::Renderer::setShortcuts(shipped);
}

// Drawn partially, a turned picture comes from the cache from its first
// sight: any part of it drawn again later then matches the rest on screen.
TEST_F(SceneDrawingTest, PartialRedrawsTakeTurnedPicturesFromTheCacheAtOnce) {
    // The count below depends on this mode: with partial redraw off, a turned picture seen once is
    // not cached yet, and the result would be 0.
    ASSERT_TRUE(renderer->drawsPartially());
    auto root = engine::Node::create();
    root->addChild(engine::LayerColor::create({40, 40, 40, 255}, 100, 100));
    auto turned = engine::Sprite::create("halves.png");
    ASSERT_TRUE(turned);
    turned->setPosition(30, 30);
    turned->setRotation(30);
    root->addChild(turned);
    renderer->beginFrame({0, 0, 0, 255});
    engine::SceneDrawer::drawTree(*root, *renderer);
    renderer->endFrame();
    EXPECT_EQ(renderer->cachedPictures(), 1u);
}

} // namespace
