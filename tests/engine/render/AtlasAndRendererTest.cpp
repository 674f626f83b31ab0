/*
 * Checks the way of a picture from file to screen: atlas files read into named frames, images
 * loaded through a cache, and quads drawn by a headless renderer whose pixels are read back. The
 * atlas tests write their own small files into a temporary folder and make it the search path. The
 * sprite frame cache, the texture cache and the renderer's shortcuts are shared by the whole
 * process, so tests empty or reset them around their cases. Bad input is expected to give a null
 * or false result together with a log line naming the file.
 */
#include "engine/base/FileIO.h"
#include "engine/base/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

#include "RenderTestSupport.h"
#include "support/LoadedPictures.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

using rendertest::Pixel;

class AtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Names such as "atlas/sheet.png" in the tests are relative and resolve against this
        // folder alone.
        engine::FileUtils::instance().setSearchPaths({dir.path().string() + "/"});
        engine::makeDirectories(dir.file("atlas"));
        // The size 64 by 32 is what the atlas cases measure their rectangles against, and the full
        // alpha is why the sheet counts as opaque later.
        ASSERT_TRUE(rendertest::writeSolidPng(dir.file("atlas/sheet.png"), 64, 32, {0, 255, 0, 255}));
    }
    // The caches and search paths outlive the fixture, whose folder goes away with it, so they are
    // cleared here and do not answer for files of an earlier test.
    void TearDown() override { testsupport::forgetPicturesAndFolders(); }

    void writeAtlas(const std::string& frames) {
        // The texture is named without its folder, so loading succeeds only if the name is taken
        // relative to the atlas file and not to the search path.
        const std::string plist = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>frames</key><dict>)" + frames + R"(</dict>
<key>metadata</key><dict><key>format</key><integer>2</integer>
<key>textureFileName</key><string>sheet.png</string></dict>
</dict></plist>)";
        ASSERT_TRUE(engine::writeFileAtomically(dir.file("atlas/sprites.plist"), plist));
    }

    testsupport::TempDir dir;
};

// Builds the entry of one frame. Offset and source size are the same for each, so a test varies
// only the name, the rectangle and the rotation.
std::string frameEntry(const std::string& name, const std::string& rect, bool rotated = false) {
    return "<key>" + name + "</key><dict><key>frame</key><string>" + rect +
           "</string><key>offset</key><string>{1,-2}</string><key>rotated</key><" +
           (rotated ? "true" : "false") + "/><key>sourceSize</key><string>{20,24}</string></dict>";
}

TEST_F(AtlasTest, FramesAreReadWithTheirTextureRelativeToTheAtlas) {
    // The rectangle reads {{x,y},{width,height}}: {{2,4},{16,20}} must come out as x 2, y 4, width
    // 16 and height 20.
    writeAtlas(frameEntry("kedama05_2.png", "{{2,4},{16,20}}") + frameEntry("kedama_rare_1.png", "{{30,0},{10,12}}", true));
    auto& cache = engine::SpriteFrameCache::instance();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("atlas/sprites.plist"));
    const engine::SpriteFrame* frame = cache.getSpriteFrameByName("kedama05_2.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->texture->width(), 64);
    EXPECT_EQ(frame->x, 2);
    EXPECT_EQ(frame->y, 4);
    EXPECT_EQ(frame->width, 16);
    EXPECT_EQ(frame->height, 20);
    EXPECT_FLOAT_EQ(frame->offsetX, 1);
    EXPECT_FLOAT_EQ(frame->offsetY, -2);
    EXPECT_FLOAT_EQ(frame->sourceWidth, 20);
    EXPECT_FLOAT_EQ(frame->sourceHeight, 24);
    EXPECT_FALSE(frame->rotated);
    const engine::SpriteFrame* rare = cache.getSpriteFrameByName("kedama_rare_1.png");
    ASSERT_NE(rare, nullptr);
    EXPECT_TRUE(rare->rotated);
    EXPECT_EQ(cache.getSpriteFrameByName("kedama00_0.png"), nullptr);
}

TEST_F(AtlasTest, BadAtlasesAreRefusedWithTheFileAndFrameNamed) {
    struct Case {
        const char* what;
        std::string frames;
        const char* logged;
    };
    // On the 64 by 32 sheet, b.png would end at 60 + 16 = 76. The frame c.png would fit as
    // written, but rotated it takes 16 across and 40 down, more than the 32 there are. For d.png
    // the sum 2147483700 exceeds the largest int, 2147483647, so the range has to be checked
    // before adding.
    const Case cases[] = {
        {"malformed rect", frameEntry("a.png", "{{2,4},{16}}"), "frame a.png"},
        {"outside texture", frameEntry("b.png", "{{60,0},{16,16}}"), "frame b.png: lies outside"},
        {"rotated outside", frameEntry("c.png", "{{0,0},{40,16}}", true), "frame c.png: lies outside"},
        // Numbers whose int conversion or sum would be undefined.
        {"near INT_MAX", frameEntry("d.png", "{{2147483600,0},{100,16}}"), "frame d.png: \"frame\" must be"},
        {"negative size", frameEntry("e.png", "{{10,0},{-20,16}}"), "frame e.png: \"frame\" must be"},
        {"NaN size", frameEntry("f.png", "{{0,0},{nan,16}}"), "frame f.png: \"frame\" must be"},
        {"infinite x", frameEntry("g.png", "{{inf,0},{4,4}}"), "frame g.png: \"frame\" must be"},
    };
    for (const Case& c : cases) {
        writeAtlas(c.frames);
        // Each round writes the same path again, so the cache is emptied to have the file really
        // read and not answered from an earlier round.
        engine::SpriteFrameCache::instance().removeAll();
        testsupport::LogCapture log;
        EXPECT_FALSE(engine::SpriteFrameCache::instance().addSpriteFramesWithFile("atlas/sprites.plist")) << c.what;
        EXPECT_TRUE(log.contains("atlas/sprites.plist")) << c.what;
        EXPECT_TRUE(log.contains(c.logged)) << c.what;
    }
    testsupport::LogCapture log;
    EXPECT_FALSE(engine::SpriteFrameCache::instance().addSpriteFramesWithFile("atlas/none.plist"));
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(AtlasTest, MissingImageIsLoggedOnceAndGivesNothing) {
    testsupport::LogCapture log;
    EXPECT_EQ(engine::TextureCache::instance().addImage("image/none.png"), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.contains("image/none.png"));
    auto a = engine::TextureCache::instance().addImage("atlas/sheet.png");
    ASSERT_NE(a, nullptr);
    // The second request returns the same object, so the picture is loaded once and shared.
    EXPECT_EQ(a, engine::TextureCache::instance().addImage("atlas/sheet.png"));
    EXPECT_EQ(a->height(), 32);
}

// Every pixel of a picture, as ARGB words row by row.
std::vector<std::uint32_t> pixelsOf(const engine::Texture& texture) {
    // Asking for the surface counts as needing the pixels, so on a picture put off until drawn
    // this call brings about the decoding. Without a surface the result is empty.
    const SDL_Surface* s = texture.surface();
    std::vector<std::uint32_t> pixels;
    for (int y = 0; s != nullptr && y < s->h; ++y) {
        // A row may be longer in memory than its visible pixels, so the step from row to row is
        // the pitch in bytes; only within a row are the pixels read as 32-bit words.
        const auto* bytes = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
        const auto* row = reinterpret_cast<const std::uint32_t*>(bytes);
        pixels.insert(pixels.end(), row, row + s->w);
    }
    return pixels;
}

// A headless run decodes a picture only when it is drawn: its size is known
// from the start, and its pixels, once needed, are those decoded at once. A
// PNG cut short after its header is found out then, not before; anything
// that is not a PNG is read at once either way.
TEST_F(AtlasTest, APictureDecodedWhenDrawnIsThePictureDecodedAtOnce) {
    auto& cache = engine::TextureCache::instance();
    // Switches the shared cache back in a destructor, because a failed ASSERT leaves the test by
    // an early return and later tests would inherit the setting.
    struct DecodeAtOnceAfter {
        ~DecodeAtOnceAfter() { engine::TextureCache::instance().setDecodeWhenDrawn(false); }
    } restore;
    ASSERT_TRUE(rendertest::writeSolidPng(dir.file("half.png"), 6, 4, {10, 20, 30, 128}));
    const std::string png = engine::readTextFile(dir.file("atlas/sheet.png")).value_or("");
    // Forty bytes hold the 8 of the PNG signature and the 25 of the header chunk plus 7 more. The
    // size can therefore be read, but no picture data follows.
    ASSERT_TRUE(engine::writeFileAtomically(dir.file("cut.png"), std::string_view(png).substr(0, 40)));
    ASSERT_TRUE(engine::writeFileAtomically(dir.file("text.png"), "not a picture at all, but long enough"));

    std::map<std::string, std::vector<std::uint32_t>> decodedAtOnce;
    // The order matters: the first round, decoding at once, records the pixels that the second
    // round is compared with.
    for (const bool later : {false, true}) {
        SCOPED_TRACE(later ? "decoded when drawn" : "decoded at once");
        // Emptied before the mode changes, or the second round would be handed the pictures
        // already decoded in the first.
        cache.removeAll();
        cache.setDecodeWhenDrawn(later);
        for (const char* name : {"atlas/sheet.png", "half.png"}) {
            testsupport::LogCapture log;
            const auto texture = cache.addImage(name);
            ASSERT_NE(texture, nullptr) << name;
            // Size and opacity are asked before the pixels, so in the second round they have to be
            // right without the picture having been drawn.
            EXPECT_EQ(texture->width(), std::string(name) == "half.png" ? 6 : 64) << name;
            EXPECT_EQ(texture->isOpaque(), std::string(name) != "half.png") << name;
            if (!later) decodedAtOnce[name] = pixelsOf(*texture);
            EXPECT_EQ(pixelsOf(*texture), decodedAtOnce[name]) << name;
            EXPECT_TRUE(log.lines.empty()) << name;
        }
        {
            testsupport::LogCapture log;
            const auto cut = cache.addImage("cut.png");
            // The same cut file fails at two different moments: at once it gives null and a log
            // line on loading, later it gives a texture of the right size and logs only when its
            // pixels are wanted.
            if (!later) {
                EXPECT_EQ(cut, nullptr);
                EXPECT_EQ(log.lines.size(), 1u);
            } else {
                ASSERT_NE(cut, nullptr);
                EXPECT_EQ(cut->height(), 32) << "laid out at the size its header gives";
                EXPECT_TRUE(log.lines.empty());
                EXPECT_EQ(pixelsOf(*cut), std::vector<std::uint32_t>(64 * 32, 0)) << "drawn clear";
                EXPECT_FALSE(cut->isOpaque());
                EXPECT_EQ(log.lines.size(), 1u);
                EXPECT_TRUE(log.contains("cut.png"));
            }
        }
        testsupport::LogCapture log;
        // Refused in both rounds with one line, since a file without a PNG header gives no size to
        // put off the decoding with.
        EXPECT_EQ(cache.addImage("text.png"), nullptr);
        EXPECT_EQ(log.lines.size(), 1u);
    }
}

// Quads go to the frame in design coordinates (y up) with show-all scaling.
TEST(RendererTest, HeadlessQuadsLandWhereTheDesignSpaceSays) {
    auto renderer = engine::Renderer::createHeadless(80, 160);
    ASSERT_NE(renderer, nullptr);
    // The scale is the smaller of 80/40 = 2 and 160/40 = 4. The design space then fills 80 by 80
    // pixels, and the remaining 80 rows are split into two bars of 40.
    renderer->setDesignSize(40, 40);  // scale 2, letterbox of 40 pixels top and bottom
    renderer->beginFrame({0, 0, 0, 255});
    const engine::Color4B red{255, 0, 0, 255};
    // The quad of 20 by 10 units covers 40 by 20 pixels. Its lower edge lies on the lower bar at
    // row 120, its upper edge at row 100.
    const engine::DrawVertex quad[4] = {{0, 0, red}, {20, 0, red}, {20, 10, red}, {0, 10, red}};
    renderer->drawQuad(nullptr, quad);
    renderer->endFrame();
    SDL_Surface* frame = renderer->readPixels();
    ASSERT_NE(frame, nullptr);
    // The first point lies inside the quad; the second is right of its edge at column 40, the
    // third above its edge at row 100. Together they pin down scale, offset and direction of y.
    EXPECT_TRUE(rendertest::near(rendertest::pixelAt(frame, 10, 115), {255, 0, 0, 255}));
    EXPECT_TRUE(rendertest::near(rendertest::pixelAt(frame, 50, 115), {0, 0, 0, 255}));
    EXPECT_TRUE(rendertest::near(rendertest::pixelAt(frame, 10, 95), {0, 0, 0, 255}));
    // The caller owns the surface that readPixels returns and has to free it.
    SDL_FreeSurface(frame);
}

TEST(RendererTest, QuadsOfOneTextureGoOutInOneCall) {
    // Batching is what a GPU renderer sees; the software renderer's picture
    // cache would draw these scaled quads one blit each.
    const engine::RenderShortcuts all = engine::Renderer::shortcuts();
    // The shortcuts are static and hold for every renderer, so a changed copy is set before this
    // renderer is made and the saved one is put back at the end.
    engine::RenderShortcuts batched = all;
    batched.scaledPictureCache = false;
    engine::Renderer::setShortcuts(batched);
    testsupport::TempDir dir;
    ASSERT_TRUE(rendertest::writeTwoColourPng(dir.file("a.png"), 4, 4, {255, 0, 0, 255}, {0, 0, 255, 255}));
    auto renderer = engine::Renderer::createHeadless(32, 32);
    auto texture = engine::Texture::fromSurface(IMG_Load(dir.file("a.png").c_str()), "a.png");
    ASSERT_NE(texture, nullptr);
    renderer->beginFrame();
    const engine::Color4B white;
    for (int i = 0; i < 4; ++i) {
        const float x = static_cast<float>(i * 8);
        // Picture rows run downwards while design y runs up, so the two lower corners take v 1.
        // The four quads stand side by side, each 8 wide, and fill the 32 pixels of the width.
        const engine::DrawVertex quad[4] = {
            {x, 0, white, 0, 1}, {x + 8, 0, white, 1, 1}, {x + 8, 8, white, 1, 0}, {x, 8, white, 0, 0}};
        renderer->drawQuad(texture.get(), quad);
    }
    renderer->endFrame();
    EXPECT_EQ(renderer->drawCallsLastFrame(), 1);
    SDL_Surface* frame = renderer->readPixels();
    // The 4-pixel picture is drawn twice its size, so its colours meet at column 4. Columns 1 and
    // 7 keep clear of the blend there, and the tolerance of 8 allows for the scaling.
    EXPECT_TRUE(rendertest::near(rendertest::pixelAt(frame, 1, 28), {255, 0, 0, 255}, 8));
    EXPECT_TRUE(rendertest::near(rendertest::pixelAt(frame, 7, 28), {0, 0, 255, 255}, 8));
    SDL_FreeSurface(frame);
    engine::Renderer::setShortcuts(all);
}

} // namespace

namespace {

// Drawn smaller than made (a small window), a picture is filtered rather
// than sampled: a thin stroke of a text fades instead of vanishing.
TEST(RendererTest, TexturesAreFilteredWhenScaled) {
    auto renderer = engine::Renderer::createHeadless(16, 16);
    // The surface stays blank, because the test asks SDL for the scale mode of the copy and draws
    // nothing.
    auto texture = engine::Texture::fromSurface(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32),
                                                "stroke");
    ASSERT_NE(texture, nullptr);
    SDL_Texture* copy = texture->sdlTexture(renderer->sdlRenderer());
    ASSERT_NE(copy, nullptr);
    // Starts at the wrong answer, so a query that left the variable alone could not pass.
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    ASSERT_EQ(SDL_GetTextureScaleMode(copy, &mode), 0);
    EXPECT_EQ(mode, SDL_ScaleModeLinear);
}

} // namespace
