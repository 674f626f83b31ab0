// The mouse wheel and the arrow keys: the wheel glides the list or turns
// the pages under the pointer, notches add up, the ends hold; the arrow
// keys move the topmost sideways view.

#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/WheelScroll.h"

#include "UiTestScene.h"

#include <vector>

namespace {

class WheelScrollTest : public uitest::SceneTest {
protected:
    // A 300 x 400 list at (x, 0) over 1000 points of items.
    engine::ListView* addList(float x) {
        auto list = engine::ListView::create();
        list->setContentSize({300, 400});
        list->setPosition({x, 0});
        for (const auto& item : panels(10, {300, 100})) list->pushBackCustomItem(item);
        scene->addChild(list);
        return list.get();
    }
    void settle() { frames(30); }
    // `count` panels of `size`, made for a view to hold.
    static std::vector<engine::RefPtr<engine::Panel>> panels(int count, engine::Size size) {
        std::vector<engine::RefPtr<engine::Panel>> made;
        for (int i = 0; i < count; ++i) {
            made.push_back(engine::Panel::create());
            made.back()->setContentSize(size);
        }
        return made;
    }
};

TEST_F(WheelScrollTest, TheWheelGlidesTheListUnderThePointer) {
    engine::ListView* left = addList(0);
    engine::ListView* right = addList(400);
    EXPECT_TRUE(engine::scrollWheelAt({150, 200}, -2));  // two notches towards the user
    EXPECT_TRUE(left->isAutoScrolling());
    settle();
    EXPECT_FLOAT_EQ(left->getScrollOffset(), 2 * engine::ScrollView::kWheelStep);
    EXPECT_FLOAT_EQ(right->getScrollOffset(), 0);

    // Notches that come while it glides add up.
    engine::scrollWheelAt({150, 200}, -1);
    engine::scrollWheelAt({150, 200}, -1);
    settle();
    EXPECT_FLOAT_EQ(left->getScrollOffset(), 4 * engine::ScrollView::kWheelStep);

    // The ends hold.
    engine::scrollWheelAt({150, 200}, -50);
    settle();
    EXPECT_FLOAT_EQ(left->getScrollOffset(), left->getMaxScrollOffset());
    engine::scrollWheelAt({150, 200}, 50);
    settle();
    EXPECT_FLOAT_EQ(left->getScrollOffset(), 0);
}

TEST_F(WheelScrollTest, OnlyAShownViewUnderThePointerTakesIt) {
    engine::ListView* list = addList(0);
    EXPECT_FALSE(engine::scrollWheelAt({150, 600}, -1));  // above the list
    list->setVisible(false);
    EXPECT_FALSE(engine::scrollWheelAt({150, 200}, -1));
    list->setVisible(true);

    // The top one of two overlapping lists.
    engine::ListView* over = addList(0);
    EXPECT_EQ(engine::findScrollViewAt(*scene, {150, 200}), over);

    auto pages = engine::PageView::create();
    pages->setContentSize({720, 400});
    scene->addChild(pages);
    EXPECT_EQ(engine::findScrollViewAt(*scene, {150, 200}), pages.get());
}

// The diary and the how-to are paged views, the rearranging board a
// sideways list: the wheel and the arrow keys move them as a drag would.
TEST_F(WheelScrollTest, TheWheelAndTheArrowKeysMoveSidewaysListsAndTurnPages) {
    auto pages = engine::PageView::create();
    pages->setContentSize({720, 400});
    for (const auto& page : panels(3, {720, 400})) pages->addPage(page);
    scene->addChild(pages);
    EXPECT_TRUE(engine::scrollWheelAt({150, 200}, -1)); // a notch towards the user: the next page
    settle();
    EXPECT_EQ(pages->getCurrentPageIndex(), 1u);
    engine::scrollWheelAt({150, 200}, -0.5f); // half notches (a touch pad) add up to a page
    settle();
    EXPECT_EQ(pages->getCurrentPageIndex(), 1u);
    engine::scrollWheelAt({150, 200}, -0.5f);
    settle();
    EXPECT_EQ(pages->getCurrentPageIndex(), 2u);
    engine::scrollWheelAt({150, 200}, -3); // the last page holds
    settle();
    EXPECT_EQ(pages->getCurrentPageIndex(), 2u);

    // The arrow keys: steps that come while the pages glide add up.
    EXPECT_EQ(engine::findSidewaysView(*scene), pages.get());
    EXPECT_TRUE(engine::scrollSideways(-1));
    EXPECT_TRUE(engine::scrollSideways(-1));
    settle();
    EXPECT_EQ(pages->getCurrentPageIndex(), 0u);
    engine::scrollSideways(-1); // the first page holds
    settle();
    EXPECT_EQ(pages->getCurrentPageIndex(), 0u);

    // A sideways list over the pages takes the keys, and the wheel over it.
    auto list = engine::ListView::create();
    list->setDirection(engine::ScrollDirection::Horizontal);
    list->setContentSize({400, 100});
    for (const auto& item : panels(10, {100, 100})) list->pushBackCustomItem(item);
    scene->addChild(list);
    EXPECT_EQ(engine::findSidewaysView(*scene), list.get());
    engine::scrollSideways(1);
    settle();
    EXPECT_FLOAT_EQ(list->getScrollOffset(), engine::ScrollView::kKeyStepShare * 400);
    engine::scrollWheelAt({50, 50}, 1); // away from the user: back towards the start
    settle();
    EXPECT_FLOAT_EQ(list->getScrollOffset(), engine::ScrollView::kKeyStepShare * 400 - engine::ScrollView::kWheelStep);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0u);

    // Hidden views take nothing; without one the keys do nothing.
    list->setVisible(false);
    pages->setVisible(false);
    EXPECT_EQ(engine::findSidewaysView(*scene), nullptr);
    EXPECT_FALSE(engine::scrollSideways(1));
}

} // namespace
