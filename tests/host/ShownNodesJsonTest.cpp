// The `ui` listing: one object a line, buttons with their state, texts with
// what they show, and the interstitial placeholder first while it covers the
// screen.

#include "host/ShownNodesJson.h"

#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

TEST(ShownNodesJson, ListsNodesWithTheirBoxStateAndText) {
    auto root = engine::Node::create();
    auto button = engine::Button::create();
    button->setName("button_ok");
    button->setContentSize({100, 40});
    button->setPosition(60, 20);  // centred on its anchor
    // Turned off on its own, so that the listing must report bright and enabled as separate
    // states.
    button->setBright(false);
    root->addChild(button);
    // The quotes and the line break have to be escaped. A raw line break would split the object
    // over two lines.
    auto text = engine::Text::create("say \"hi\"\n");
    text->setName("text");
    root->addChild(text);
    auto panel = engine::Panel::create();
    panel->setName("panel");
    panel->setContentSize({10.333f, 5});
    panel->setPosition(1, 2);
    root->addChild(panel);

    std::vector<engine::ShownNode> nodes;
    // The entries hold plain pointers to nodes that root owns, so root has to outlive the list.
    for (const auto& child : root->getChildren()) {
        nodes.push_back({child.get(), engine::nodeKindName(*child), child->getBoundingBox()});
    }
    const std::string json = host::shownNodesJson(nodes, nullptr);
    const auto lines = [&] {
        std::vector<std::string> out;
        std::string line;
        // A line counts only once its line break is met. If the listing did not end with one, the
        // closing bracket would be missing from lines.
        for (char c : json) {
            if (c == '\n') {
                out.push_back(line);
                line.clear();
            } else {
                line += c;
            }
        }
        return out;
    }();
    // Three objects and a bracket on either side.
    ASSERT_EQ(lines.size(), 5u) << json;
    EXPECT_EQ(lines[0], "[");
    // The box is reported by its corner: a centre of 60,20 less half of 100 by 40 gives 10,0.
    EXPECT_EQ(lines[1], " {\"name\": \"button_ok\", \"kind\": \"button\", \"x\": 10, \"y\": 0, \"width\": 100, "
                        "\"height\": 40, \"enabled\": true, \"bright\": false},");
    EXPECT_NE(lines[2].find("\"kind\": \"text\""), std::string::npos);
    EXPECT_NE(lines[2].find("\"text\": \"say \\\"hi\\\"\\n\"}"), std::string::npos) << lines[2];
    // Sizes are rounded to two decimals, 10.333 to 10.33, and whole numbers carry no fraction. The
    // last object has no comma after it, as JSON demands.
    EXPECT_EQ(lines[3], " {\"name\": \"panel\", \"kind\": \"panel\", \"x\": 1, \"y\": 2, \"width\": 10.33, \"height\": 5}");
    EXPECT_EQ(lines[4], "]");
}

TEST(ShownNodesJson, TheInterstitialComesFirstAndAnEmptyScreenIsAnEmptyArray) {
    const engine::Rect screen{0, 0, 720, 1280};
    // With nothing to list, both brackets share one line.
    EXPECT_EQ(host::shownNodesJson({}, nullptr), "[]\n");
    EXPECT_EQ(host::shownNodesJson({}, &screen),
              "[\n {\"name\": \"ad_interstitial\", \"kind\": \"placeholder\", \"x\": 0, \"y\": 0, \"width\": 720, "
              "\"height\": 1280}\n]\n");
}

} // namespace
