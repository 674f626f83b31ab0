// With reduced motion on, a menu of the main UI fades in and out where it
// stays, and its buttons come on in the frame they did with the slide.

#include "MainUITestSupport.h"

#include "common/MotionSettings.h"

namespace {

using uitest::FakeMenu;

class ReducedMotionMenuTest : public uitest::MainUITest {
protected:
    void SetUp() override {
        MainUITest::SetUp();
        startUI();
        frame();
    }
};

TEST_F(ReducedMotionMenuTest, AMenuFadesInAndOutWhereItStaysAndItsButtonsComeOnWhenTheyDid) {
    setReducedMotion(true);
    ASSERT_TRUE(press("button_cat"));
    FakeMenu* cats = FakeMenu::created().at(0);
    int framesToButtons = 0;
    bool moved = false;
    while (!cats->buttonsEnabled && framesToButtons < 60) {
        moved = moved || cats->getPosition() != engine::Vec2(0, 0);
        frame();
        ++framesToButtons;
    }
    EXPECT_FALSE(moved);
    EXPECT_EQ(cats->getBaseNode()->getOpacity(), 255);
    ASSERT_TRUE(press("button_home"));
    while (cats->isVisible()) {
        moved = moved || cats->getPosition() != engine::Vec2(0, 0);
        frame();
    }
    EXPECT_FALSE(moved) << "it leaves where it stood";
    EXPECT_EQ(cats->getBaseNode()->getOpacity(), 0);

    setReducedMotion(false);
    ASSERT_TRUE(press("button_item"));
    FakeMenu* goods = FakeMenu::created().at(1);
    int framesWithMotion = 0;
    while (!goods->buttonsEnabled && framesWithMotion < 60) {
        frame();
        ++framesWithMotion;
    }
    EXPECT_EQ(framesToButtons, framesWithMotion);
}

} // namespace
