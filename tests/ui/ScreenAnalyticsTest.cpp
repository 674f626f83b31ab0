/*
 * Checks that three screens report their name to the host when they are added to the scene, and
 * not when they are created. Each round clears the recorded calls, creates a screen, adds it,
 * reads the one call made and removes the screen again.
 */
#include "ScreenTest.h"

#include "ui/CreditLayer.h"
#include "ui/HowtoLayer.h"
#include "ui/RearrangingLayer.h"

#include "support/FakeHost.h"

#include <functional>

namespace screenstest {
namespace {

class ScreenAnalyticsTest : public ScreenTest {};

TEST_F(ScreenAnalyticsTest, EachScreenReportsItsNameWhenItOpens) {
    testsupport::FakeHost host;
    host.provideActivity();
    host.provideActivityMethod("sendScreen", "(Ljava/lang/String;)V");
    struct Case {
        const char* screen;
        // A function rather than a ready screen, so that creation happens inside the loop, after
        // the calls are cleared.
        std::function<engine::RefPtr<engine::Node>()> open;
    };
    for (const Case& c : {Case{"Rearrange", [] { return engine::RefPtr<engine::Node>(RearrangingLayer::create()); }},
                          Case{"Howto", [] { return engine::RefPtr<engine::Node>(HowtoLayer::create()); }},
                          Case{"Credit", [] { return engine::RefPtr<engine::Node>(CreditLayer::create()); }}}) {
        host.calls.clear();
        const engine::RefPtr<engine::Node> screen = c.open();
        ASSERT_TRUE(screen) << c.screen;
        EXPECT_TRUE(host.calls.empty()) << "nothing is reported before it is on screen";
        scene->addChild(screen);
        ASSERT_EQ(host.calls.size(), 1u) << c.screen;
        const auto* name = std::get_if<std::string>(&host.calls[0].args.at(0));
        ASSERT_TRUE(name);
        // Only the ending is compared, so the reported name may carry a prefix.
        EXPECT_TRUE(name->ends_with(c.screen)) << *name;
        screen->removeFromParent();
    }
}

} // namespace
} // namespace screenstest
