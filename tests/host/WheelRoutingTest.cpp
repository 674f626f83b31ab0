// The window's mouse wheel reaches the list under the pointer, in design
// units, the right way round whatever the desktop's scrolling direction.

#include "WindowFixture.h"

#include "engine/ui/ListView.h"
#include "engine/ui/Panel.h"

#include <SDL_touch.h>

namespace {

class WheelRoutingTest : public hosttest::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // The lower half of the design screen: window pixels 0..450 x 400..800.
        list = engine::ListView::create();
        list->setContentSize({720, 640});
        for (int i = 0; i < 10; ++i) {
            auto item = engine::Panel::create();
            item->setContentSize({720, 200});
            list->pushBackCustomItem(item);
        }
        scene->addChild(list);
        runScene();
    }

    void wheel(int x, int y, float notches, Uint32 direction = SDL_MOUSEWHEEL_NORMAL, Uint32 which = 0) {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.mouseX = x;
        event.wheel.mouseY = y;
        event.wheel.preciseY = notches;
        event.wheel.direction = direction;
        event.wheel.which = which;
        router->handle(event);
        engine::Director::instance().tick(1.0f);
    }

    engine::RefPtr<engine::ListView> list;
};

TEST_F(WheelRoutingTest, TheWheelScrollsTheListUnderThePointer) {
    wheel(225, 100, -1);  // above the list: nothing
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 0);
    wheel(225, 600, -1);
    EXPECT_FLOAT_EQ(list->getScrollOffset(), engine::ScrollView::kWheelStep);
    wheel(225, 600, 1, SDL_MOUSEWHEEL_FLIPPED);  // a "natural" desktop: same way
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 2 * engine::ScrollView::kWheelStep);
    wheel(225, 600, -1, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID);  // made up from a touch screen
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 2 * engine::ScrollView::kWheelStep);
    wheel(225, 600, 2);
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 0);
}

} // namespace
