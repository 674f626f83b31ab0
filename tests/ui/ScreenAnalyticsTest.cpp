/*
 * Opens three full screens one after another and checks what the recording host receives from
 * each: nothing while the screen is only created, then exactly one report once it is a child of
 * the scene. The host's list is emptied at the start of a round, so each round counts its own
 * reports alone.
 */
#include "ScreenFixture.h"

#include "ui/CreditLayer.h"
#include "ui/HowtoLayer.h"
#include "ui/RearrangingLayer.h"

#include <functional>

namespace uitest {
namespace {

class ScreenAnalyticsTest : public ScreenTest {};

TEST_F(ScreenAnalyticsTest, EachScreenReportsItsNameWhenItOpens) {
    struct Case {
        const char* screen;
        std::function<engine::RefPtr<engine::Node>()> open;
    };
    for (const Case& c : {Case{"Rearrange", [] { return engine::RefPtr<engine::Node>(RearrangingLayer::create()); }},
                          Case{"Howto", [] { return engine::RefPtr<engine::Node>(HowtoLayer::create()); }},
                          Case{"Credit", [] { return engine::RefPtr<engine::Node>(CreditLayer::create()); }}}) {
        host.screens.clear();
        const engine::RefPtr<engine::Node> screen = c.open();
        ASSERT_TRUE(screen) << c.screen;
        EXPECT_TRUE(host.screens.empty()) << "nothing is reported before it is on screen";
        scene->addChild(screen);
        ASSERT_EQ(host.screens.size(), 1u) << c.screen;
        // Only the end of the reported name is compared, so a prefix in front of it is allowed.
        EXPECT_TRUE(host.screens[0].ends_with(c.screen)) << host.screens[0];
        screen->removeFromParent();
    }
}

} // namespace
} // namespace uitest
