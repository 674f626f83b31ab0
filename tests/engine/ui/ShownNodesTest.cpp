// Which named nodes count as shown, and in which order scripts count them.

#include "engine/ui/ShownNodes.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every lookup gets this rectangle as the screen. Y grows upwards, so of two nodes the one with
// the larger y is nearer the top.
const engine::Rect kScreen{0, 0, 720, 1280};

// The position is the lower left corner of the box: 100 x 50 at (250, 900) has its centre at (300,
// 925).
engine::RefPtr<engine::Panel> box(const std::string& name, engine::Vec2 at, engine::Size size = {100, 50}) {
    auto panel = engine::Panel::create();
    panel->setName(name);
    panel->setContentSize(size);
    panel->setPosition(at);
    return panel;
}

// Keeps the order of the result, so comparing the names checks the sequence as well as who is
// listed.
std::vector<std::string> names(const std::vector<engine::ShownNode>& shown) {
    std::vector<std::string> out;
    for (const auto& s : shown) out.push_back(s.node->getName());
    return out;
}

TEST(ShownNodes, OnlyNodesAPlayerCanSeeCount) {
    auto root = engine::Node::create();
    root->addChild(box("plain", {10, 10}));
    auto hiddenParent = box("hiddenParent", {200, 10});
    hiddenParent->setVisible(false);
    // Its own place, with the centre at (250, 35), is well on the screen, so only the hidden
    // parent keeps it out.
    hiddenParent->addChild(box("underHidden", {0, 0}));
    root->addChild(hiddenParent);
    auto fadedParent = box("fadedParent", {400, 10});
    fadedParent->setOpacity(0);  // cascades: its children are drawn at 0 too
    fadedParent->addChild(box("underFaded", {0, 0}));
    root->addChild(fadedParent);
    root->addChild(box("offScreen", {800, 10}));
    root->addChild(box("halfOff", {680, 10}));  // centre at 730: off
    root->addChild(box("", {10, 300}));         // unnamed: never listed

    auto list = box("list", {0, 600}, {300, 100});
    list->setClippingEnabled(true);
    list->addChild(box("insideList", {10, 10}));
    // The box's centre is at (60, 775), still on the screen but over the list's top edge at 700,
    // so it is the clipping that drops it.
    list->addChild(box("scrolledOut", {10, 150}));  // centre above the list's rectangle
    root->addChild(list);

    // Centres decide the order: list at y 650, insideList at 635, plain at 35. A container can
    // therefore come before its own child.
    EXPECT_EQ(names(engine::findShownNamedNodes(root.get(), kScreen)),
              (std::vector<std::string>{"list", "insideList", "plain"}));
}

TEST(ShownNodes, ReadingOrderIsTopToBottomThenLeftToRightAndCountsFromOne) {
    // The boxes are added in an order that differs from the reading order, so the tree's order
    // alone would fail here.
    auto root = engine::Node::create();
    root->addChild(box("b", {400, 100}));
    root->addChild(box("b", {100, 100}));
    root->addChild(box("b", {250, 900}));
    const auto shown = engine::findShownNamedNodes(root.get(), kScreen);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].centre(), engine::Vec2(300, 925));
    EXPECT_EQ(shown[1].centre(), engine::Vec2(150, 125));
    EXPECT_EQ(shown[2].centre(), engine::Vec2(450, 125));
    // Numbers start at 1, so 2 is the entry at index 1. With three matches, both 4 and 0 give an
    // empty result.
    const auto second = engine::findShownNode(root.get(), kScreen, "b", 2);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->node, shown[1].node);
    EXPECT_FALSE(engine::findShownNode(root.get(), kScreen, "b", 4));
    EXPECT_FALSE(engine::findShownNode(root.get(), kScreen, "b", 0));
}

TEST(ShownNodes, BoxesAreInDesignUnitsThroughEveryTransform) {
    auto root = engine::Node::create();
    auto parent = engine::Node::create();
    parent->setPosition(100, 200);
    parent->setScale(2.0f);
    parent->addChild(box("scaled", {10, 20}, {30, 40}));
    root->addChild(parent);
    const auto shown = engine::findShownNamedNodes(root.get(), kScreen);
    ASSERT_EQ(shown.size(), 1u);
    // The parent's scale applies to offset and size before its position is added: x is 100 + 2 x
    // 10, y is 200 + 2 x 20, and 30 x 40 becomes 60 x 80.
    EXPECT_EQ(shown[0].box, engine::Rect(120, 240, 60, 80));
}

TEST(ShownNodes, KindsAndTexts) {
    auto button = engine::Button::create();
    button->setTitleText("Go");
    auto text = engine::Text::create("1,234");
    EXPECT_EQ(engine::nodeKindName(*button), "button");
    EXPECT_EQ(engine::nodeKindName(*text), "text");
    EXPECT_EQ(engine::nodeKindName(*engine::Panel::create()), "panel");
    EXPECT_EQ(engine::nodeKindName(*engine::Sprite::create()), "sprite");
    EXPECT_EQ(engine::nodeKindName(*engine::Node::create()), "node");
    EXPECT_EQ(engine::shownText(*button), "Go");
    EXPECT_EQ(engine::shownText(*text), "1,234");
    // A node without text of its own gives an empty string.
    EXPECT_EQ(engine::shownText(*engine::Node::create()), "");
}

} // namespace
