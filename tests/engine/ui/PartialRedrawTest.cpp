// A frame that the software renderer draws only where it changed shows,
// byte for byte, what drawing it whole shows: for each change of a table (a
// sprite moved, a label changed, a node hidden, a parent's opacity, a clip
// moved, a list scrolled, ...) a small scene of overlapping translucent,
// turned, scaled and clipped pictures is drawn before and after it by one
// renderer that redraws partially and by one that redraws everything.

#include "engine/base/FileUtils.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Panel.h"

#include "support/LoadedPictures.h"
#include "support/TempDir.h"
#include "support/TestPictures.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace {

constexpr int kSize = 200;
constexpr int kScaledSize = 450;  // the background then passes SoftwarePictureCache::kLargestAtOnce

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Frame = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Where two frames differ first, "" when they are the same bytes.
std::string firstDifference(SDL_Surface* a, SDL_Surface* b) {
    for (int y = 0; y < a->h; ++y) {
        const auto* rowA = static_cast<const unsigned char*>(a->pixels) + y * a->pitch;
        const auto* rowB = static_cast<const unsigned char*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < a->w; ++x) {
            if (std::memcmp(rowA + x * 4, rowB + x * 4, 4) != 0) {
                return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
    }
    return "";
}

struct TheScene {
    engine::RefPtr<engine::Node> root = engine::Node::create();
    engine::Sprite* sprite = nullptr;
    engine::Sprite* turned = nullptr;
    engine::Sprite* scaled = nullptr;
    engine::Label* label = nullptr;
    engine::Node* group = nullptr;
    engine::LayerColor* dimming = nullptr;
    engine::ListView* list = nullptr;
};

class PartialRedrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::instance().setSearchPaths({dir.path().string() + "/"});
        ASSERT_TRUE(testsupport::writeSolidPng(dir.file("floor.png"), kSize, kSize, {90, 60, 40, 255}));
        ASSERT_TRUE(testsupport::writeSolidPng(dir.file("glass.png"), 40, 30, {20, 200, 120, 140}));
        ASSERT_TRUE(testsupport::writeSolidPng(dir.file("tile.png"), 24, 16, {230, 230, 40, 255}));
        partial = engine::Renderer::createHeadless(kSize, kSize);
        whole = engine::Renderer::createHeadless(kSize, kSize);
        ASSERT_TRUE(partial && whole);
        ASSERT_TRUE(partial->drawsPartially());
    }
    // Both renderers anew, showing the design's kSize x kSize in `pixels`.
    void useFrameSize(int pixels) {
        partial = engine::Renderer::createHeadless(pixels, pixels);
        whole = engine::Renderer::createHeadless(pixels, pixels);
        ASSERT_TRUE(partial && whole);
        partial->setDesignSize(kSize, kSize);
        whole->setDesignSize(kSize, kSize);
    }
    void TearDown() override {
        partial.reset();
        whole.reset();
        testsupport::forgetPicturesAndFolders();
    }

    TheScene build() {
        TheScene s;
        auto floor = engine::Sprite::create("floor.png");
        floor->setAnchorPoint({0, 0});
        s.root->addChild(floor);
        auto add = [&](const char* file, float x, float y) {
            auto sprite = engine::Sprite::create(file);
            sprite->setPosition(x, y);
            s.root->addChild(sprite);
            return sprite.get();
        };
        s.sprite = add("glass.png", 60, 70);
        s.turned = add("glass.png", 80, 90);
        s.turned->setRotation(33);
        s.turned->setScale(1.3f);
        s.scaled = add("tile.png", 110, 60);
        s.scaled->setScale(1.75f, 1.4f);
        auto label = engine::Label::create("12,345", testsupport::kMplusFont, 22);
        label->setPosition(100, 150);
        label->setTextColor({255, 255, 255, 255});
        label->enableOutline({0, 0, 0, 255}, 2);
        s.root->addChild(label);
        s.label = label.get();
        auto group = engine::Node::create();
        group->setCascadeOpacityEnabled(true);
        group->setPosition(30, 30);
        s.root->addChild(group);
        for (float x : {0.0f, 20.0f}) {
            auto child = engine::Sprite::create("glass.png");
            child->setPosition(x, x / 2);
            group->addChild(child);
        }
        s.group = group.get();
        auto list = engine::ListView::create();
        list->setContentSize({70, 50});
        list->setPosition(120, 100);
        for (int i = 0; i < 6; ++i) {
            auto item = engine::Panel::create();
            item->setContentSize({70, 18});
            auto tile = engine::Sprite::create("tile.png");
            tile->setPosition(20 + 8 * i, 9);
            tile->setRotation(i % 2 == 0 ? 0.0f : 12.0f);
            item->addChild(tile);
            list->pushBackCustomItem(item);
        }
        s.root->addChild(list);
        s.list = list.get();
        auto dimming = engine::LayerColor::create({0, 0, 0, 90}, 90, 200);
        s.root->addChild(dimming);
        s.dimming = dimming.get();
        return s;
    }

    void draw(engine::Renderer& renderer, engine::Node& root) {
        renderer.beginFrame({10, 10, 30, 255});
        engine::SceneDrawer::drawTree(root, renderer);
        renderer.endFrame();
    }

    // Both renderers draw the scene as it is; the partial one only where it
    // changed, the other all of it. Their frames.
    std::pair<Frame, Frame> drawBoth(engine::Node& root) {
        draw(*partial, root);
        whole->redrawAll();
        draw(*whole, root);
        return {Frame(partial->readPixels()), Frame(whole->readPixels())};
    }

    testsupport::TempDir dir;
    std::unique_ptr<engine::Renderer> partial;
    std::unique_ptr<engine::Renderer> whole;
};

struct Change {
    const char* what;
    std::function<void(TheScene&)> apply;
};

const Change kChanges[] = {
    {"a sprite moved", [](TheScene& s) { s.sprite->setPosition(67, 74); }},
    {"a sprite moved by a fraction of a pixel", [](TheScene& s) { s.sprite->setPosition(60.4f, 70.7f); }},
    {"a label changed", [](TheScene& s) { s.label->setString("12,346"); }},
    {"a node hidden", [](TheScene& s) { s.turned->setVisible(false); }},
    {"a turned picture turned on", [](TheScene& s) { s.turned->setRotation(41); }},
    {"a scaled picture grown", [](TheScene& s) { s.scaled->setScale(1.9f, 1.5f); }},
    {"a colour changed", [](TheScene& s) { s.sprite->setColor({255, 120, 120}); }},
    {"a parent's opacity changed", [](TheScene& s) { s.group->setOpacity(120); }},
    {"a clip moved", [](TheScene& s) { s.list->setPosition(114, 108); }},
    {"a list scrolled", [](TheScene& s) { s.list->setScrollOffset(13); }},
    {"a node came", [](TheScene& s) {
         auto extra = engine::Sprite::create("glass.png");
         extra->setPosition(150, 40);
         extra->setRotation(-20);
         s.root->addChild(extra);
     }},
    {"the dimming went", [](TheScene& s) { s.dimming->removeFromParent(); }},
    {"the dimming faded", [](TheScene& s) { s.dimming->setOpacity(40); }},
};

TEST_F(PartialRedrawTest, APartialFrameIsTheWholeFrameByteForByte) {
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.what);
        useFrameSize(kSize);
        TheScene s = build();
        for (int i = 0; i < 2; ++i) drawBoth(*s.root);  // the second sight of each picture, as in play
        change.apply(s);
        const auto [partFrame, wholeFrame] = drawBoth(*s.root);
        EXPECT_FALSE(partial->lastRedraw().whole);
        EXPECT_FALSE(partial->lastRedraw().rects.empty());
        EXPECT_EQ(firstDifference(partFrame.get(), wholeFrame.get()), "") << "the first pixel that differs";
        // And the frame after it, with nothing changed.
        const auto [still, stillWhole] = drawBoth(*s.root);
        EXPECT_TRUE(partial->lastRedraw().rects.empty());
        EXPECT_EQ(firstDifference(still.get(), stillWhole.get()), "");
    }
}

// A window larger than the design shows every picture scaled, the room's
// background as one picture larger than the cache makes at its first sight.
TEST_F(PartialRedrawTest, APartialFrameIsTheWholeFrameByteForByteInAScaledWindow) {
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.what);
        useFrameSize(kScaledSize);
        TheScene s = build();
        for (int i = 0; i < 2; ++i) drawBoth(*s.root);
        change.apply(s);
        const auto [partFrame, wholeFrame] = drawBoth(*s.root);
        EXPECT_FALSE(partial->lastRedraw().whole);
        EXPECT_EQ(firstDifference(partFrame.get(), wholeFrame.get()), "") << "the first pixel that differs";
        const auto [still, stillWhole] = drawBoth(*s.root);
        EXPECT_EQ(firstDifference(still.get(), stillWhole.get()), "");
    }
}

TEST_F(PartialRedrawTest, ASceneDrawnAgainUnchangedDrawsNothing) {
    TheScene s = build();
    draw(*partial, *s.root);
    EXPECT_TRUE(partial->lastRedraw().whole);  // the first frame
    draw(*partial, *s.root);
    EXPECT_FALSE(partial->lastRedraw().whole);
    EXPECT_TRUE(partial->lastRedraw().rects.empty());
    EXPECT_EQ(partial->drawCallsLastFrame(), 0);
}

TEST_F(PartialRedrawTest, AChangeRedrawsOnlyAroundItsOldAndNewPlace) {
    TheScene s = build();
    draw(*partial, *s.root);
    s.sprite->setPosition(67, 74);  // 40 x 30, centred: from (40..80, 115..145) to (47..87, 111..141), y down
    draw(*partial, *s.root);
    ASSERT_EQ(partial->lastRedraw().rects.size(), 1u);
    const SDL_Rect r = partial->lastRedraw().rects.front();
    EXPECT_LE(r.x, 40);
    EXPECT_GE(r.x + r.w, 87);
    EXPECT_LE(r.w * r.h, 60 * 50);
}

TEST_F(PartialRedrawTest, TintedRedrawsAreDrawnCleanTheFrameAfter) {
    TheScene s = build();
    partial->setShowRedraws(true);
    drawBoth(*s.root);
    s.label->setString("99");
    const auto [tinted, clean] = drawBoth(*s.root);
    EXPECT_NE(firstDifference(tinted.get(), clean.get()), "");
    const auto [after, afterWhole] = drawBoth(*s.root);
    EXPECT_EQ(firstDifference(after.get(), afterWhole.get()), "");
}

// The first calls that stayed alike (a room under its dimming) are kept as
// pixels by a frame drawn whole and copied instead of drawn while they stay:
// with the dimming changing frame after frame, and each change of the table
// on top, every frame shows byte for byte what a renderer drawing all of it
// anew shows; where only the dimming changed, nothing under it is drawn.
TEST_F(PartialRedrawTest, AKeptStillBottomShowsWhatDrawingItsCallsShows) {
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.what);
        useFrameSize(kSize);
        TheScene s = build();
        for (int i = 0; i < 2; ++i) drawBoth(*s.root);
        s.dimming->setOpacity(70);
        partial->redrawAll();  // a whole frame, which keeps what lies under the dimming
        draw(*partial, *s.root);
        s.dimming->setOpacity(50);
        draw(*partial, *s.root);
        EXPECT_EQ(partial->drawCallsLastFrame(), 0) << "only the dimming, by our own loop";
        const engine::RefPtr<engine::LayerColor> dimming(s.dimming);  // the change may take it away
        change.apply(s);
        if (dimming->getParent() != nullptr) dimming->setOpacity(30);
        draw(*partial, *s.root);
        const Frame kept(partial->readPixels());
        auto fresh = engine::Renderer::createHeadless(kSize, kSize);
        draw(*fresh, *s.root);
        const Frame expected(fresh->readPixels());
        EXPECT_EQ(firstDifference(kept.get(), expected.get()), "") << "the first pixel that differs";
    }
}

// A frozen node (a room under a page) goes on changing but shows what it
// showed the first time it was drawn frozen, so frames draw nothing of it;
// unfrozen it shows itself as it is.
TEST_F(PartialRedrawTest, AFrozenNodeStandsStillInThePictureUntilUnfrozen) {
    TheScene s = build();
    TheScene moved = build();
    s.root->setDrawingFrozen(true);
    draw(*partial, *s.root);  // the picture it keeps
    const Frame before(partial->readPixels());
    for (auto* scene : {&s, &moved}) {
        scene->sprite->setPosition(67, 74);
        scene->label->setString("777");
    }
    draw(*partial, *s.root);
    const Frame frozen(partial->readPixels());
    EXPECT_EQ(firstDifference(before.get(), frozen.get()), "");
    draw(*partial, *s.root);
    EXPECT_TRUE(partial->lastRedraw().rects.empty()) << "nothing of it is drawn again";

    s.root->setDrawingFrozen(false);
    draw(*partial, *s.root);
    const Frame thawed(partial->readPixels());
    whole->redrawAll();
    draw(*whole, *moved.root);
    const Frame expected(whole->readPixels());
    EXPECT_EQ(firstDifference(thawed.get(), expected.get()), "");
}

} // namespace
