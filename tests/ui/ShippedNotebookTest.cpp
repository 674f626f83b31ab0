// The shipped content of the game menu, the record sheet and the diary, in
// every language: fifteen stories, one per index, and no text that runs
// out of its place at the design size (450 x 800 windows show the same
// layout scaled).

#include "ui/GameMenuLayer.h"
#include "ui/RecordLayer.h"
#include "ui/StoryLayer.h"
#include "ui/StoryPage.h"
#include "ui/StoryParameters.h"

#include "ScreenFixture.h"
#include "support/LogCapture.h"

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// Runs each test once per language. The helpers measure nodes in world coordinates, so boxes from
// different parents can be compared directly.
class ShippedNotebook : public uitest::ScreenTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        uitest::ScreenTest::SetUp();
        useLanguage(GetParam());
    }
    // Converts two opposite corners and sorts them, so a mirrored node still gets a positive size:
    // corners at (300, 0) and (100, 50) give a box at (100, 0) of 200 x 50. For a rotated node it
    // is only the box around that diagonal.
    static engine::Rect worldBox(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        const engine::Vec2 a = node->convertToWorldSpace({0, 0});
        const engine::Vec2 b = node->convertToWorldSpace({size.width, size.height});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    // Half a unit of slack on each side absorbs rounding: against a screen 720 wide, a right edge
    // at 720.4 passes and one at 720.6 fails.
    static bool inside(const engine::Rect& inner, const engine::Rect& outer) {
        constexpr float kSlack = 0.5f;
        return inner.origin.x >= outer.origin.x - kSlack && inner.origin.y >= outer.origin.y - kSlack &&
               inner.origin.x + inner.size.width <= outer.origin.x + outer.size.width + kSlack &&
               inner.origin.y + inner.size.height <= outer.origin.y + outer.size.height + kSlack;
    }
    // Visits a node before its children, the starting node included. With intoScrollViews false, a
    // scroll view is visited itself but nothing below it is, since its content may rightly lie
    // outside the screen.
    static void eachNode(engine::Node* node, const std::function<void(engine::Node*)>& visit,
                         bool intoScrollViews = true) {
        visit(node);
        if (!intoScrollViews && dynamic_cast<engine::ScrollView*>(node) != nullptr) return;
        for (const auto& child : node->getChildren()) eachNode(child.get(), visit, intoScrollViews);
    }
    // Every text of the tree on the screen, and every button's title
    // inside its button; what scrolls is checked on its own.
    static void expectEveryTextFits(engine::Node* root, const std::string& what) {
        const engine::Rect screen{0, 0, 720, 1280};
        eachNode(root, [&](engine::Node* node) {
            // Only the text's own visible flag counts, so a text under a hidden parent is checked
            // too.
            if (auto* text = dynamic_cast<engine::Text*>(node); text != nullptr && node->isVisible()) {
                EXPECT_TRUE(inside(worldBox(text), screen)) << what << ": " << text->getName();
            }
            if (auto* button = dynamic_cast<engine::Button*>(node)) {
                // The title's measured width must leave at least 24 units of the button free: a
                // button 120 wide takes a title of up to 96. Hidden buttons are held to the same
                // limit.
                const float title = button->getTitleRenderer()->getTextSize().width;
                EXPECT_LE(title, button->getContentSize().width - 24) << what << ": " << button->getName();
            }
        }, false);
    }
};

TEST_P(ShippedNotebook, HasFifteenStoriesOnePerIndexWithTheirPictures) {
    const auto stories = readStoryParameters();
    // Fatal, because the loop at the end reads fifteen indices without checking the size again.
    ASSERT_EQ(stories.size(), 15u);
    std::vector<int> indices;
    for (const StoryRecord& story : stories) {
        indices.push_back(story.index);
        EXPECT_FALSE(story.name.empty()) << story.index;
        // size() counts bytes and not characters, so Japanese and Chinese texts reach both limits
        // with fewer characters than English ones.
        EXPECT_GE(story.explanation.size(), 300u) << story.index << ": a page of prose";
        EXPECT_LE(story.explanation.size(), 1500u) << story.index;
        EXPECT_TRUE(engine::FileUtils::instance().isFileExist(story.iconFileName)) << story.iconFileName;
        EXPECT_TRUE(engine::FileUtils::instance().isFileExist(story.miniIconFileName)) << story.miniIconFileName;
    }
    // The stories may come in any order. Sorted, the fifteen indices must be exactly 0 to 14: a
    // duplicate such as 0, 1, 1, 3 already fails at position 2.
    std::sort(indices.begin(), indices.end());
    for (int i = 0; i < 15; ++i) EXPECT_EQ(indices[i], i);
}

// A story wraps at its box's width; a taller one scrolls over its whole
// height inside the box.
TEST_P(ShippedNotebook, EveryStoryPageShowsItsWholeText) {
    for (const StoryRecord& story : readStoryParameters()) {
        auto page = buildStoryPage(story);
        ASSERT_TRUE(page);
        // A page comes in two shapes: the text sits in a scroll holder, or directly on the page
        // when there is no holder. The lookup below follows whichever was built.
        engine::Node* holder = page->page->getChildByName(kStoryTextScrollName);
        auto* text = dynamic_cast<engine::Text*>(holder != nullptr ? holder->getChildByName("text")
                                                                   : page->page->getChildByName("text"));
        ASSERT_NE(text, nullptr) << story.index;
        // The box to fit is the holder's visible area when the text scrolls, otherwise the area
        // set on the text itself.
        const engine::Size box = holder != nullptr ? holder->getContentSize() : text->getTextAreaSize();
        EXPECT_LE(text->getAutoRenderSize().width, box.width) << story.index;
        if (holder == nullptr) {
            EXPECT_LE(text->getAutoRenderSize().height, box.height) << story.index;
        } else {
            auto* list = dynamic_cast<engine::ListView*>(holder);
            // The visible height plus the farthest scroll must reach the text's end: a text 640
            // high in a box of 400 needs an offset of at least 240, or its last lines could not be
            // read.
            EXPECT_GE(list->getMaxScrollOffset() + box.height, text->getAutoRenderSize().height) << story.index;
        }
        EXPECT_TRUE(inside(worldBox(page->page->getChildByName("image")), worldBox(page->page))) << story.index;
    }
}

TEST_P(ShippedNotebook, TheDiaryWithEveryStoryOpenHasFifteenPages) {
    // Opened before the diary is created, because its pages are counted straight after create(),
    // with no frame in between.
    for (int i = 0; i < 15; ++i) data().storyData[i].isOpen = true;
    testsupport::LogCapture log;
    auto diary = StoryLayer::create();
    ASSERT_TRUE(diary);
    EXPECT_EQ(diary->getPageCount(), 15u);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    scene->addChild(diary);
    // Lets the opening finish before measuring. A screen still growing from a smaller scale would
    // give boxes smaller than the ones the player ends up with.
    run(0.2);
    expectEveryTextFits(diary->getLayoutRoot(), "diary");
}

TEST_P(ShippedNotebook, TheMenuAndTheSheetFitTheScreenWithTheLargestCounts) {
    // Puts the largest count in three records through their addresses before either screen is
    // created, so both are built with the widest numbers they have to show.
    for (auto* value : {&data().recordData.tapCount, &data().recordData.totalProduction,
                        &data().recordData.bestHoldProduction}) {
        *value = GameData::kProductionCountMax;
    }
    testsupport::LogCapture log;
    auto menu = GameMenuLayer::create();
    ASSERT_TRUE(menu);
    hostMenu(menu);
    auto sheet = RecordLayer::create();
    ASSERT_TRUE(sheet);
    scene->addChild(sheet);
    run(0.2);
    expectEveryTextFits(menu->getBaseNode(), "menu");
    // The sheet scrolls: its texts must lie across its panels' width.
    auto* base = sheet->getLayoutRoot()->find("listview/panel_base");
    ASSERT_NE(base, nullptr);
    const engine::Rect baseBox = worldBox(base);
    // Unlike expectEveryTextFits, this walk goes into scroll views and takes hidden texts too.
    // Only the left and right edges are compared, because a text's height on the screen depends on
    // the scroll position, and no slack is allowed.
    eachNode(base, [&](engine::Node* node) {
        if (auto* text = dynamic_cast<engine::Text*>(node)) {
            const engine::Rect box = worldBox(text);
            EXPECT_GE(box.origin.x, baseBox.origin.x) << text->getName();
            EXPECT_LE(box.origin.x + box.size.width, baseBox.origin.x + baseBox.size.width) << text->getName();
        }
    });
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

// The language itself is the suffix of the test's name, so a failing language can be read from the
// test list and chosen with a filter.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, ShippedNotebook, ::testing::Values("ja", "en", "zh"),
                         [](const testing::TestParamInfo<const char*>& language) { return std::string(language.param); });

} // namespace
