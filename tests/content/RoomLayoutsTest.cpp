// The room's layouts hold every node and animation the room looks up, and
// the pieces sit where the room's rules need them.

#include "ShippedLayouts.h"

#include "engine/ui/Text.h"

#include <map>
#include <vector>

namespace {

using contenttest::catLayout;
using contenttest::ShippedLayouts;

// Every placement node of the room: backgrounds, windows and the goods at
// each of their spots (goods number -> number of spots).
std::vector<std::string> placementNodes() {
    std::vector<std::string> names = {"bg01", "bg02", "bg03", "bg04", "window01"};
    char name[32];
    for (int w = 6; w <= 15; ++w) {
        std::snprintf(name, sizeof name, "window%02d", w);
        names.emplace_back(name);
    }
    const std::map<int, int> spots = {{1, 2}, {2, 2}, {3, 2}, {4, 1},  {5, 4},  {6, 4},  {7, 4}, {8, 4},
                                      {9, 2}, {10, 1}, {11, 2}, {12, 1}, {13, 1}, {14, 4}, {15, 2}};
    for (const auto& [goods, count] : spots) {
        for (int spot = 1; spot <= count; ++spot) {
            std::snprintf(name, sizeof name, "goods%02d_%02d", goods, spot);
            names.emplace_back(name);
        }
    }
    return names;
}

TEST_F(ShippedLayouts, TheRoomHasEveryPlacementNodeAndItsFixedNodes) {
    auto room = engine::LayoutReader::createNode("cs/common/main_room_layer.csb");
    ASSERT_TRUE(room);
    const auto names = placementNodes();
    EXPECT_EQ(names.size(), 51u);
    for (const auto& name : names) EXPECT_NE(room->find("//" + name), nullptr) << name;
    EXPECT_NE(room->find("//hairball_area"), nullptr);
    // The cats must be a child of the root for hairballs to sort around them,
    // and the board is looked up as a child.
    EXPECT_NE(room->getChildByName("cats"), nullptr);
    EXPECT_NE(room->getChildByName("board_node"), nullptr);
}

TEST_F(ShippedLayouts, TheCatSitsOnTheFloorWhereHairballsLand) {
    auto room = engine::LayoutReader::createNode("cs/common/main_room_layer.csb");
    ASSERT_TRUE(room);
    engine::Node* area = room->getChildByName("hairball_area");
    ASSERT_NE(area, nullptr) << "the floor box is taken in the root's space";
    const engine::Rect floor = area->getBoundingBox();
    EXPECT_GT(floor.size.width, 300.0f);
    EXPECT_GT(floor.size.height, 200.0f);
    EXPECT_GE(floor.getMinX(), 0.0f);
    EXPECT_LE(floor.getMaxX(), 720.0f);
    // The UI's tab bar covers the bottom of the screen; hairballs must land above it.
    EXPECT_GE(floor.getMinY(), 150.0f);
    // Hairballs lower on the floor are drawn in front of the cat and higher
    // ones behind it, so the cat's sorting point lies inside the floor.
    const engine::Vec2 cat = room->getChildByName("cats")->getPosition();
    EXPECT_GT(cat.y + 16, floor.getMinY());
    EXPECT_LT(cat.y + 16, floor.getMaxY());
    EXPECT_GT(cat.x, floor.getMinX());
    EXPECT_LT(cat.x, floor.getMaxX());
}

TEST_F(ShippedLayouts, EffectsAndDreamNodesHaveTheirAnimations) {
    const std::map<std::string, std::vector<std::string>> wanted = {
        {"cs/common/effect_cleaning.csb", {"animation"}},
        {"cs/common/effect_boost.csb", {"animation"}},
        {"cs/common/dream_omen.csb", {"animation"}},
        {"cs/common/dream_balloon.csb", {"in", "loop", "out", "tap_out"}},
    };
    for (const auto& [file, animations] : wanted) {
        ASSERT_TRUE(engine::LayoutReader::createNode(file)) << file;
        auto timeline = engine::LayoutReader::createTimeline(file);
        ASSERT_TRUE(timeline) << file;
        for (const auto& name : animations) EXPECT_TRUE(timeline->hasAnimation(name)) << file << " " << name;
    }
}

TEST_F(ShippedLayouts, TheBalloonHasATapAreaAndAPictureToReplace) {
    auto balloon = engine::LayoutReader::createNode("cs/common/dream_balloon.csb");
    ASSERT_TRUE(balloon);
    engine::Node* frame = balloon->getChildByName("balloon_1");
    ASSERT_NE(frame, nullptr);
    EXPECT_GT(frame->getContentSize().width, 100.0f);
    EXPECT_GT(frame->getContentSize().height, 100.0f);
    EXPECT_NE(frame->getChildByName("image"), nullptr);
}

TEST_F(ShippedLayouts, TheCounterBoardAndBasketExistInEveryLanguage) {
    for (const std::string lang : {"ja", "en", "zh-Hans"}) {
        auto board = engine::LayoutReader::createNode("cs/" + lang + "/main_kedama_board_layer.csb");
        ASSERT_TRUE(board) << lang;
        EXPECT_NE(dynamic_cast<engine::Text*>(board->getChildByName("text_count_num")), nullptr) << lang;
        auto icons = engine::LayoutReader::createNode("cs/" + lang + "/main_kedama_board_icon_layer.csb");
        ASSERT_TRUE(icons) << lang;
        engine::Node* basket = icons->getChildByName("count_basket");
        ASSERT_NE(basket, nullptr) << lang;
        const engine::Vec2 p = basket->getPosition();
        EXPECT_TRUE(p.x > 0 && p.x < 720 && p.y > 640 && p.y < 1280) << lang << ": the basket is off the board";
    }
}

TEST_F(ShippedLayouts, EveryCatHasTheNodesTheRoomFinds) {
    for (int cat = 1; cat <= 15; ++cat) {
        const std::string file = catLayout(cat);
        auto node = engine::LayoutReader::createNode(file);
        ASSERT_TRUE(node) << file;
        engine::Node* root = node->getChildByName("cat_root");
        ASSERT_NE(root, nullptr) << file;
        for (const char* child : {"emotion", "dream_point", "dream_omen_point", "tap_area"}) {
            EXPECT_NE(root->getChildByName(child), nullptr) << file << " " << child;
        }
        engine::Node* tap = root->getChildByName("tap_area");
        ASSERT_NE(tap, nullptr);
        EXPECT_GT(tap->getContentSize().width, 80.0f) << file;
        EXPECT_GT(tap->getContentSize().height, 80.0f) << file;
        // The emotion mark shows only when the room says so; the balloon
        // rises above the cat.
        EXPECT_FALSE(root->getChildByName("emotion")->isVisible()) << file;
        EXPECT_GT(root->getChildByName("dream_point")->getPositionY(), tap->getContentSize().height * 0.8f) << file;
        auto timeline = engine::LayoutReader::createTimeline(file);
        ASSERT_TRUE(timeline) << file;
        for (const char* name : {"idol_joy", "idol_relax", "sleep_joy", "arm_grooming"}) {
            EXPECT_TRUE(timeline->hasAnimation(name)) << file << " " << name;
        }
    }
}

// The events one pass of an animation fires: name and the node of its track.
std::vector<std::pair<std::string, std::string>> eventsOfOnePass(engine::Scene& scene, const std::string& file,
                                                                  const std::string& animation) {
    auto node = engine::LayoutReader::createNode(file);
    auto timeline = engine::LayoutReader::createTimeline(file);
    std::vector<std::pair<std::string, std::string>> events;
    if (!node || !timeline) return events;
    scene.addChild(node);
    bool ended = false;
    timeline->setFrameEventCallFunc([&](const engine::TimelineFrameEvent& e) {
        events.emplace_back(e.name, e.node != nullptr ? e.node->getName() : "");
    });
    timeline->setLastFrameCallFunc([&] { ended = true; });
    node->runAction(timeline);
    timeline->play(animation, false);
    for (int frame = 0; frame < 60 * 20 && !ended; ++frame) engine::Director::instance().tick(1.0f / 60);
    node->removeFromParent();
    return events;
}

TEST_F(ShippedLayouts, CatsCryInTheirVoicedAnimationsAndShedHairballsWhenGrooming) {
    for (int cat = 1; cat <= 15; ++cat) {
        const std::string file = catLayout(cat);
        for (const char* voiced : {"idol_joy", "idol_relax", "sleep_joy"}) {
            const auto events = eventsOfOnePass(*scene, file, voiced);
            const auto cries = std::count_if(events.begin(), events.end(), [](const auto& e) { return e.first == "cry"; });
            EXPECT_GE(cries, 1) << file << " " << voiced;
        }
        // Grooming hairballs start where the grooming paw is.
        const std::map<std::string, std::string> grooming = {{"arm_grooming", "arm"}, {"foot_grooming", "foot"}};
        for (const auto& [animation, paw] : grooming) {
            const auto events = eventsOfOnePass(*scene, file, animation);
            ASSERT_EQ(events.size(), 1u) << file << " " << animation;
            EXPECT_EQ(events[0], std::make_pair(std::string("grooming"), paw)) << file << " " << animation;
        }
        // Other animations are quiet.
        EXPECT_TRUE(eventsOfOnePass(*scene, file, "idol_normal").empty()) << file;
    }
}

} // namespace
