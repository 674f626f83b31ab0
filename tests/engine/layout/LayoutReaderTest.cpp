/*
 * Builds node trees and timelines from layout files and checks the outcome through the engine's
 * own node classes. The fixture's folder supplies the pictures, atlas and font, and tests write
 * further small layouts into it with writeLayout. One test loads a layout with many node kinds,
 * two check that broken files and endless includes give nothing but one clear log line, and the
 * last counts how often a text is rendered. The log captures matter as much as the returned
 * pointers, because a failed load is told apart by its message.
 */
#include "engine/layout/LayoutReader.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

#include "LayoutTestSupport.h"
#include "support/LogCapture.h"

namespace {

using engine::LayoutReader;

// Adds nothing to LayoutTest; it gives these tests a suite name of their own.
class LayoutReaderTest : public layouttest::LayoutTest {};

// Gives null both for a node of another kind and for a null node, so a single ASSERT_NE after a
// lookup covers "not found" and "wrong class".
template <class T>
T* as(engine::Node* node) {
    return dynamic_cast<T*>(node);
}

TEST_F(LayoutReaderTest, EveryNodeKindLoadsWithItsProperties) {
    testsupport::LogCapture log;
    auto root = LayoutReader::createNode("every_kind.csb");
    // The log may be empty even when loading fails, so lines[0] is guarded here. The next check
    // needs no guard: its message is evaluated only on failure, when there is a line.
    ASSERT_TRUE(root) << (log.lines.empty() ? "" : log.lines[0]);
    EXPECT_TRUE(log.lines.empty()) << log.lines[0];
    EXPECT_EQ(root->getName(), "root");
    EXPECT_TRUE(root->isCascadeOpacityEnabled());

    auto* dim = as<engine::LayerColor>(root->getChildByName("dim"));
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getOpacity(), 128);
    EXPECT_EQ(dim->getContentSize(), (engine::Size{720, 1280}));

    auto* bg = as<engine::Sprite>(root->getChildByName("bg01"));
    ASSERT_NE(bg, nullptr);
    // No scaling to the screen: 72 by 128 is the size of bg.png as the fixture writes it, and the
    // sprite takes it over.
    EXPECT_EQ(bg->getContentSize(), (engine::Size{72, 128}));
    EXPECT_EQ(bg->getPosition(), (engine::Vec2{360, 640}));
    auto* kedama = as<engine::Sprite>(root->getChildByName("kedama"));
    ASSERT_NE(kedama, nullptr);
    EXPECT_TRUE(kedama->isFlippedX());
    // 32 by 32 is the size of the one frame in the fixture's atlas, not that of its 64 by 64
    // sheet.
    EXPECT_EQ(kedama->getContentSize(), (engine::Size{32, 32}));

    // "//" finds descendants at any depth; plain names only children.
    EXPECT_EQ(root->getChildByName("arm"), nullptr);
    ASSERT_NE(root->find("//arm"), nullptr);
    EXPECT_FLOAT_EQ(root->find("//cat_root")->getScale(), 1.2f);
    auto* tapArea = as<engine::Panel>(root->find("//tap_area"));
    ASSERT_NE(tapArea, nullptr);
    EXPECT_TRUE(tapArea->isTouchEnabled());
    EXPECT_EQ(tapArea->getTag(), 5);
    EXPECT_EQ(tapArea->getContentSize(), (engine::Size{200, 150}));
    // A path without "//" goes down one child per name, so this also proves that cat_root is a
    // direct child of cats and dream_point of cat_root.
    EXPECT_NE(root->find("cats/cat_root/dream_point"), nullptr);

    auto* count = as<engine::Text>(root->getChildByName("text_count_num"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "1,234");
    EXPECT_FLOAT_EQ(count->getVirtualRenderer()->getAdditionalKerning(), -8);
    EXPECT_EQ(count->getVirtualRenderer()->getTextColor(), (engine::Color4B{255, 204, 0, 255}));

    auto* back = as<engine::Button>(root->getChildByName("button_back"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getTitleText(), "Back");
    EXPECT_TRUE(back->isPressedActionEnabled());
    EXPECT_FLOAT_EQ(back->getZoomScale(), -0.2f);
    EXPECT_EQ(back->getDisabledFile(), "img/button_off.png");

    auto* image = as<engine::ImageView>(root->getChildByName("image"));
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(image->isVisible());
    EXPECT_FLOAT_EQ(image->getScale(), 0.5f);

    auto* list = as<engine::ListView>(root->getChildByName("listview"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItems().size(), 2u);
    EXPECT_EQ(list->getItem(0)->getName(), "base_node");
    EXPECT_TRUE(list->isBounceEnabled());
    EXPECT_FLOAT_EQ(list->getItemsMargin(), 6);
    EXPECT_NE(list->getItem(0)->getChildByName("text_name"), nullptr);
    // An item is reached by index, by name and through its descendants, and these routes must end
    // at the same node.
    EXPECT_EQ(root->find("//text_name")->getParent(), list->getItem(0));
    EXPECT_EQ(list->getChildByName("base_node"), list->getItem(0));

    auto* pages = as<engine::PageView>(root->getChildByName("pageview"));
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->getPages().size(), 2u);

    // An included layout: its root takes the line's name and position.
    engine::Node* board = root->getChildByName("board");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getPosition(), (engine::Vec2{0, 1000}));
    EXPECT_EQ(board->getLocalZOrder(), 3);
    // The included layout has a text_count_num of its own beside the one under `root`. They don't
    // clash, because getChildByName looks at direct children only.
    EXPECT_NE(as<engine::Text>(board->getChildByName("text_count_num")), nullptr);

    // Every load builds a fresh tree.
    auto again = LayoutReader::createNode("every_kind.csb");
    ASSERT_TRUE(again);
    // The first tree is still held by `root`, so two different trees can't share an address and
    // the comparison is meaningful.
    EXPECT_NE(again->find("//arm"), root->find("//arm"));
}

TEST_F(LayoutReaderTest, BrokenLayoutsNameFileLineAndNode) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Most texts put the mistake on their last line, and the message must give that line and the
    // node's name. The timeline cases have a good node tree, so their mistake lies in a key: a
    // missing picture, an unknown easing or property, or a number out of range.
    const Case cases[] = {
        {"node root\n  node a\n    sprite bg image=img/none.png\n", "broken.csb:3: node \"bg\": missing image img/none.png"},
        {"node root\n  sprite bg image=img/bg.png rotaton=3\n", "broken.csb:2: node \"bg\": unknown property \"rotaton\""},
        {"node root\n  node a position=1;2\n", "broken.csb:2: node \"a\": position=1;2: expected x,y"},
        {"node root\n  button b\n", "broken.csb:2: node \"b\": needs normal="},
        {"node root\n  button b normal=img/button.png disabled=img/gone.png\n", "node \"b\": missing image img/gone.png"},
        {"node root\n  sprite s frame=kedama99_9.png atlas=img/sprites.plist\n", "node \"s\": missing atlas frame"},
        {"node root\n  listview l\n    node plain\n", "broken.csb:3: node \"plain\": items of a list"},
        {"node root\n  include self file=broken.csb\n", "broken.csb:2: node \"self\": includes broken.csb"},
        {"node root\n  include other file=none.csb\n", "broken.csb:2: node \"other\": missing layout none.csb"},
        {"node root\n  text t font=font/none.ttf\n", "broken.csb:2: node \"t\": missing font font/none.ttf"},
        {"node root\n  node n opacity=300\n", "node \"n\": opacity must be 0..255"},
        {"node root\n  listview l direction=diagonal\n", "direction=diagonal: expected one of vertical, horizontal"},
        {"node root\ntimeline\n  track root\n    key 0 image=img/none.png\n", "broken.csb:4: node \"root\": missing image"},
        {"node root\ntimeline\n  track root\n    key 0 opacity=1 ease=wobbly\n", "unknown easing \"wobbly\""},
        {"node root\ntimeline\n  track root\n    key 0 skew=1\n", "broken.csb:4: node \"root\": no key property \"skew\""},
        // Values that are numbers but no size, scale or outline anything can have.
        {"node root\n  text t outline=100000\n", "node \"t\": outline=100000: expected a whole number from 0 to 32"},
        {"node root\n  text t outline=2147483647\n", "node \"t\": outline=2147483647: expected a whole number"},
        {"node root\n  text t fontSize=0\n", "node \"t\": fontSize=0: expected a whole number from 1 to 512"},
        {"node root\n  panel p clip=true size=1e30,1e30\n", "node \"p\": size=1e30,1e30: expected x,y"},
        {"node root\n  panel p size=-5,10\n", "node \"p\": size must not be negative"},
        {"node root\n  node n scale=nan\n", "node \"n\": scale=nan: expected s or sx,sy"},
        {"node root\n  node n rotation=inf\n", "node \"n\": rotation=inf: expected a number"},
        {"node root\n  node n z=2147483647\n", "node \"n\": z=2147483647: expected a whole number"},
        {"node root\ntimeline\n  track root\n    key 0 position=1e39,0\n", "broken.csb:4: node \"root\""},
    };
    for (const Case& c : cases) {
        // Every case reuses the name broken.csb, so a layout cached from the case before must be
        // dropped before the new text is read.
        LayoutReader::purgeCache();
        writeLayout("broken.csb", c.text);
        testsupport::LogCapture log;
        // The && skips the timeline once the nodes have failed; otherwise the same broken file
        // would be loaded again and could log a second line.
        const bool built = LayoutReader::createNode("broken.csb") && LayoutReader::createTimeline("broken.csb");
        EXPECT_FALSE(built) << c.text;
        // Fatal because lines[0] is read next. It also demands that one mistake gives one message,
        // however many nodes enclose it.
        ASSERT_EQ(log.lines.size(), 1u) << c.text;
        EXPECT_NE(log.lines[0].find(c.message), std::string::npos) << log.lines[0];
    }
}

TEST_F(LayoutReaderTest, AnIncludeChainIsBoundedWithOneLine) {
    // chain0 includes chain1 includes chain2 ... far past the bound.
    for (int i = 0; i < 40; ++i) {
        writeLayout("chain" + std::to_string(i) + ".csb",
                    "node root\n  include next file=chain" + std::to_string(i + 1) + ".csb\n");
    }
    // The chain has a proper end, so the load below can fail only for its depth and not for a
    // missing file.
    writeLayout("chain40.csb", "node end\n");
    testsupport::LogCapture log;
    EXPECT_FALSE(LayoutReader::createNode("chain0.csb"));
    // The failure passes back up through all the files that are already open, and none of them may
    // add a line of its own.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("more than 16 files deep"), std::string::npos) << log.lines[0];
    // chain30 to chain40 are eleven files joined by ten includes, which stays within the bound of
    // 16.
    EXPECT_TRUE(LayoutReader::createNode("chain30.csb")) << "ten files deep build";
}

// A text node is set up by several setters; its text is drawn into a picture
// once, when its size is first needed, and again only when it changes.
TEST_F(LayoutReaderTest, ATextNodeIsRenderedOncePerChange) {
    writeLayout("one_text.csb",
                "node root\n  text label string=\"12\" fontSize=30 textColor=#ffcc00 letterSpacing=-6 outline=2 "
                "outlineColor=#000000 align=left area=300,0 position=360,640\n");
    // The counter is shared by all labels and keeps running, so the checks compare against its
    // value from before the load.
    const auto before = engine::Label::renderCount();
    auto root = LayoutReader::createNode("one_text.csb");
    ASSERT_TRUE(root);
    auto* text = as<engine::Text>(root->getChildByName("label"));
    ASSERT_NE(text, nullptr);
    // The text must hang in the scene, because the drawing below starts there.
    scene->addChild(root);
    const engine::Size built = text->getContentSize();
    // area=300,0 fixes the width at 300. The height of 0 leaves it to the text, so it is known
    // only after rendering, and this question is what triggers the first one.
    EXPECT_EQ(built.width, 300.0f);
    EXPECT_GT(built.height, 0.0f);
    EXPECT_EQ(engine::Label::renderCount(), before + 1) << "built and measured";

    auto renderer = engine::Renderer::createHeadless(72, 128);
    ASSERT_TRUE(renderer);
    const auto draw = [&] {
        renderer->beginFrame();
        engine::SceneDrawer::drawTree(*scene, *renderer);
        renderer->endFrame();
    };
    draw();
    EXPECT_EQ(engine::Label::renderCount(), before + 1) << "drawing an unchanged text renders nothing";
    text->setString("12,345");
    // Nothing asks for a size or draws between the two changes, so the first string is never
    // turned into a picture.
    text->setString("12,345,678");
    draw();
    EXPECT_EQ(engine::Label::renderCount(), before + 2) << "two changes, one rendering at the draw";
    // The string is equal to the current one. If setString marked the text as changed without
    // comparing, the next draw would raise the count to before + 3.
    text->setString("12,345,678");
    draw();
    EXPECT_EQ(engine::Label::renderCount(), before + 2) << "the same text again is no change";
    EXPECT_GT(text->getAutoRenderSize().width, 0.0f);
}

} // namespace
