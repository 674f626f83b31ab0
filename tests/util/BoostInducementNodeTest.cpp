/*
 * Checks how updateBoostInducementNode shows, blinks and calms a prompt, using a bare node and an
 * action manager that the tests advance by hand. Each simulated frame first calls the update and
 * then moves the actions on, so the tests see whether repeated calls leave a running blink alone.
 * The Director is shared, so both tests reset it at the start and at the end.
 */
#include "util/BoostInducementNode.h"

#include "common/MotionSettings.h"
#include "engine/base/SettingsStore.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

TEST(BoostInducementNodeTest, AHurriedPromptBlinksOnceStartedAndCalmsWithFullOpacity) {
    auto& director = engine::Director::instance();
    director.reset();
    const auto node = engine::Node::create();
    node->resume();  // as if on the running scene
    for (int frame = 0; frame < 3; ++frame) {
        updateBoostInducementNode(node.get(), true, true);
        director.getActionManager().update(0.1f);
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << "started once, not once a frame";
    EXPECT_LT(node->getOpacity(), 255) << "fading out";
    // Leaving the hurry has to restore the opacity as well as stop the action, or the prompt would
    // stay half faded.
    updateBoostInducementNode(node.get(), true, false);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_TRUE(node->isVisible());
    // Hidden and hurried at once: hidden wins.
    updateBoostInducementNode(node.get(), false, true);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << "a hidden prompt does not blink";
    director.reset();
}

// With reduced motion the hurried prompt never vanishes: it fades gently
// between full and 160, and switching the setting while it hurries changes
// the cue at once.
TEST(BoostInducementNodeTest, WithReducedMotionAHurriedPromptBreathesInsteadOfBlinking) {
    auto& director = engine::Director::instance();
    director.reset();
    const auto node = engine::Node::create();
    node->resume();
    // Plays the hurried prompt in steps of 0.05 seconds and returns the lowest opacity seen after
    // any step.
    const auto lowestOver = [&node, &director](float seconds) {
        int lowest = 255;
        for (float t = 0; t < seconds; t += 0.05f) {
            updateBoostInducementNode(node.get(), true, true);
            director.getActionManager().update(0.05f);
            lowest = std::min<int>(lowest, node->getOpacity());
        }
        return lowest;
    };
    EXPECT_LT(lowestOver(2.3f), 40) << "blinking, it all but vanishes";
    // The prompt is still blinking here, so the next update has to replace the running action and
    // not wait for the hurry to end.
    setReducedMotion(true);
    const int lowest = lowestOver(6.0f);
    // The gentle fade goes down to 160. The bound of 150 leaves a little room below that, and the
    // one of 200 proves that the prompt does not just stand still.
    EXPECT_GE(lowest, 150) << "no blink left over";
    EXPECT_LT(lowest, 200) << "it still fades, gently";
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    updateBoostInducementNode(node.get(), true, false);
    EXPECT_EQ(node->getOpacity(), 255);
    // Clears the shared settings, so that reduced motion does not carry over into later tests.
    engine::SettingsStore::instance().reset();
    director.reset();
}

} // namespace
