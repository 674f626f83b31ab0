// The mouse wheel: it glides the list under the pointer, notches add up,
// the ends hold, and nothing but a shown vertical list takes it.

#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/WheelScroll.h"

#include "UiTestScene.h"

namespace {

class WheelScrollTest : public uitest::SceneTest {
protected:
    // A 300 x 400 list at (x, 0) over 1000 points of items.
    engine::ListView* addList(float x) {
        auto list = engine::ListView::create();
        list->setContentSize({300, 400});
        list->setPosition({x, 0});
        for (int i = 0; i < 10; ++i) {
            auto item = engine::Panel::create();
            item->setContentSize({300, 100});
            list->pushBackCustomItem(item);
        }
        scene->addChild(list);
        return list.get();
    }
    void settle() { frames(30); }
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

TEST_F(WheelScrollTest, OnlyAShownVerticalViewUnderThePointerTakesIt) {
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
    EXPECT_FALSE(engine::scrollWheelAt({150, 200}, -1));
}

} // namespace
