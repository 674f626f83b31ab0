#include "engine/render/Renderer.h"
#include "engine/render/SceneDrawer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Panel.h"

#include "UiTestScene.h"

#include <SDL.h>

#include <vector>

namespace {

using engine::TouchEventType;

engine::RefPtr<engine::Panel> item(float w, float h, int tag) {
    auto p = engine::Panel::create();
    p->setContentSize({w, h});
    p->setTag(tag);
    return p;
}

class ScrollingTest : public uitest::SceneTest {};

TEST_F(ScrollingTest, VerticalListStacksItemsFromTheTopWithMargins) {
    auto list = engine::ListView::create();
    list->setContentSize({300, 400});
    list->setItemsMargin(10);
    list->setGravity(engine::ListGravity::Center);
    for (int i = 0; i < 5; ++i) list->pushBackCustomItem(item(100, 120, i));
    scene->addChild(list);
    // 5 x 120 + 4 x 10 = 640 points of content in a 400 point view.
    EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, 640);
    EXPECT_FLOAT_EQ(list->getMaxScrollOffset(), 240);
    // The first item shows at the top of the view.
    const engine::Rect first = list->getItem(0)->getBoundingBox();
    EXPECT_FLOAT_EQ(first.getMaxY(), 400);
    EXPECT_FLOAT_EQ(first.getMinX(), 100);
    EXPECT_FLOAT_EQ(list->getItem(1)->getBoundingBox().getMaxY(), 400 - 130);
    EXPECT_EQ(list->getItem(5), nullptr);
    // Items are the list's own children, found by name.
    list->getItem(2)->setName("third");
    EXPECT_EQ(list->getChildByName("third"), list->getItem(2));
    // Scrolled to the end, the last item's bottom meets the view's bottom.
    list->jumpToBottom();
    EXPECT_FLOAT_EQ(list->getItem(4)->getBoundingBox().getMinY(), 0);

    // A smaller view scrolls over the same content.
    list->setContentSize({300, 200});
    EXPECT_FLOAT_EQ(list->getMaxScrollOffset(), 440);
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 240);  // still scrolled to where it was
    list->jumpToTop();
    EXPECT_FLOAT_EQ(list->getItem(0)->getBoundingBox().getMaxY(), 200);
    list->setContentSize({300, 400});

    // An item growing (the credits text) lays the list out again.
    list->getItem(4)->setContentSize({100, 220});
    frames(1);
    EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, 740);
}

// The rearranging screen's strip of 210 x 210 entries.
TEST_F(ScrollingTest, HorizontalListRunsFromTheLeft) {
    auto list = engine::ListView::create();
    list->setDirection(engine::ScrollDirection::Horizontal);
    list->setContentSize({500, 250});
    list->setGravity(engine::ListGravity::Start);  // the top
    for (int i = 0; i < 4; ++i) list->pushBackCustomItem(item(210, 210, i));
    scene->addChild(list);
    EXPECT_FLOAT_EQ(list->getMaxScrollOffset(), 840 - 500);
    EXPECT_EQ(list->getItem(1)->getBoundingBox(), (engine::Rect{210, 40, 210, 210}));
    down(450, 100);
    move(300, 100);
    up(300, 100);
    EXPECT_GT(list->getScrollOffset(), 100);
    EXPECT_LT(list->getItem(1)->getBoundingBox().getMinX(), 110);
}

TEST_F(ScrollingTest, DraggingScrollsAndCancelsTheButtonUnderTheFinger) {
    auto list = engine::ListView::create();
    list->setContentSize({300, 400});
    std::vector<TouchEventType> events;
    for (int i = 0; i < 6; ++i) {
        auto b = engine::Button::create();
        b->setContentSize({300, 100});
        b->addTouchEventListener([&](engine::Widget*, TouchEventType t) { events.push_back(t); });
        list->pushBackCustomItem(b);
    }
    scene->addChild(list);
    frames(1);
    down(150, 350);  // on the first button
    move(150, 355);  // still a tap
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 0);
    move(150, 450);
    EXPECT_TRUE(list->isDragging());
    EXPECT_GT(list->getScrollOffset(), 80);
    up(150, 450);
    EXPECT_EQ(events.front(), TouchEventType::Began);
    EXPECT_EQ(events.back(), TouchEventType::Canceled);

    // Without bounce the content stops at its ends.
    down(150, 300);
    move(150, 900);
    up(150, 900);
    EXPECT_FLOAT_EQ(list->getScrollOffset(), list->getMaxScrollOffset());

    // With bounce it may be pulled past and springs back.
    list->setBounceEnabled(true);
    down(150, 300);
    move(150, 500);
    EXPECT_GT(list->getScrollOffset(), list->getMaxScrollOffset());
    up(150, 500);
    frames(30);
    EXPECT_FLOAT_EQ(list->getScrollOffset(), list->getMaxScrollOffset());

    // A button outside the view's rectangle cannot be touched through it.
    events.clear();
    down(150, 450);
    EXPECT_TRUE(events.empty());
}

TEST_F(ScrollingTest, ItemsClonedFromTheModel) {
    auto list = engine::ListView::create();
    list->setContentSize({200, 200});
    EXPECT_EQ(list->pushBackDefaultItem(), nullptr);
    auto model = engine::Button::create();
    model->setContentSize({180, 40});
    model->setTitleText("item");
    list->setItemModel(model);
    for (int i = 0; i < 3; ++i) list->pushBackDefaultItem()->setTag(i);
    ASSERT_EQ(list->getItems().size(), 3u);
    auto* second = dynamic_cast<engine::Button*>(list->getItem(1));
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, model.get());
    EXPECT_EQ(second->getTitleText(), "item");
    EXPECT_EQ(second->getTag(), 1);
    list->removeItem(0);
    EXPECT_EQ(list->getItem(0)->getTag(), 1);
    list->removeAllItems();
    EXPECT_TRUE(list->getItems().empty());
}

// Items scrolled out of the view are cut off at its edge.
TEST_F(ScrollingTest, ListsShowTheirItemsOnlyInsideThemselves) {
    auto list = engine::ListView::create();
    list->setContentSize({40, 40});
    list->setPosition(30, 30);
    for (int i = 0; i < 3; ++i) {
        auto p = item(40, 30, i);
        p->setBackGroundColor({255, 0, 0, 255});
        list->pushBackCustomItem(p);
    }
    auto renderer = engine::Renderer::createHeadless(100, 100);
    renderer->beginFrame({0, 0, 0, 255});
    engine::SceneDrawer::drawTree(*list, *renderer);
    renderer->endFrame();
    SDL_Surface* frame = renderer->readPixels();
    auto red = [&](int x, int yUp) { return static_cast<Uint8*>(frame->pixels)[(99 - yUp) * frame->pitch + x * 4]; };
    EXPECT_EQ(red(50, 35), 255);  // inside the view
    EXPECT_EQ(red(50, 65), 255);
    EXPECT_EQ(red(50, 25), 0);    // the rest of the items lie below it
    EXPECT_EQ(red(50, 75), 0);
    SDL_FreeSurface(frame);
}

class PageViewTest : public uitest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        pages = engine::PageView::create();
        pages->setContentSize({400, 300});
        for (int i = 0; i < 3; ++i) pages->addPage(item(400, 300, i));
        pages->addEventListener([this](engine::PageView* view, engine::PageView::EventType) {
            turns.push_back(view->getCurrentPageIndex());
        });
        scene->addChild(pages);
        frames(1);
    }
    void drag(float fromX, float toX) {
        down(fromX, 150);
        move((fromX + toX) / 2, 150);
        move(toX, 150);
        up(toX, 150);
        frames(30);
    }

    engine::RefPtr<engine::PageView> pages;
    std::vector<std::size_t> turns;
};

TEST_F(PageViewTest, ADragPastTheThresholdTurnsThePage) {
    pages->setCustomScrollThreshold(0.125f);  // 50 points of a 400 point page
    drag(300, 240);                            // 60 points to the left
    EXPECT_EQ(pages->getCurrentPageIndex(), 1u);
    EXPECT_FLOAT_EQ(pages->getScrollOffset(), 400);
    drag(300, 260);  // 40 points: springs back, but still reports
    EXPECT_EQ(pages->getCurrentPageIndex(), 1u);
    EXPECT_EQ(turns, (std::vector<std::size_t>{1, 1}));
    drag(100, 200);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0u);
    drag(100, 300);  // nothing before the first page
    EXPECT_EQ(pages->getCurrentPageIndex(), 0u);
}

// Turning by fading: the new page is there at once and fades in, and the
// turn is heard in the frame a glide would have ended.
TEST_F(PageViewTest, TurningByFadingShowsThePageAtOnceAndEndsWhenAGlideWould) {
    pages->scrollToPage(1);
    int glideFrames = 0;
    for (; turns.empty() && glideFrames < 100; ++glideFrames) frames(1);
    pages->setTurnsByFading(true);
    pages->scrollToPage(2);
    EXPECT_FLOAT_EQ(pages->getScrollOffset(), 800) << "no glide";
    EXPECT_EQ(pages->getOpacity(), 0);
    int fadeFrames = 0;
    bool stayed = true;
    for (; turns.size() < 2 && fadeFrames < 100; ++fadeFrames) {
        frames(1);
        stayed = stayed && pages->getScrollOffset() == 800;
    }
    EXPECT_TRUE(stayed);
    EXPECT_EQ(fadeFrames, glideFrames);
    EXPECT_EQ(pages->getOpacity(), 255);
    EXPECT_EQ(turns, (std::vector<std::size_t>{1, 2}));
    pages->scrollToPage(2);  // already there: nothing to fade
    EXPECT_EQ(pages->getOpacity(), 255);
}

TEST_F(PageViewTest, ScrollToPageReportsWhenItArrives) {
    pages->scrollToPage(2);
    EXPECT_TRUE(turns.empty());
    frames(30);
    EXPECT_EQ(turns, (std::vector<std::size_t>{2}));
    EXPECT_FLOAT_EQ(pages->getScrollOffset(), 800);
    pages->scrollToPage(7);  // clamped to the last page
    frames(30);
    EXPECT_EQ(pages->getCurrentPageIndex(), 2u);
    pages->removePageAtIndex(2);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1u);
}

} // namespace
