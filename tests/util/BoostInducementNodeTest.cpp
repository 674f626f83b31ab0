/*
 * Drives the boost prompt's update function on a bare node, stepping the director's action manager
 * by hand to see when blinking starts, stops and is hidden.
 */
#include "util/BoostInducementNode.h"

#include "engine/core/Director.h"
#include "engine/core/Node.h"

#include <gtest/gtest.h>

namespace {

TEST(BoostInducementNodeTest, AHurriedPromptBlinksOnceStartedAndCalmsWithFullOpacity) {
    auto& director = engine::Director::instance();
    director.reset();
    const auto node = engine::Node::create();
    node->resume();  // as if on the running scene
    for (int frame = 0; frame < 3; ++frame) {
        // Called anew in each frame, as a game loop would, so a second blink action would show in
        // the count.
        updateBoostInducementNode(node.get(), true, true);
        director.getActionManager().update(0.1f);
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << "started once, not once a frame";
    EXPECT_LT(node->getOpacity(), 255) << "fading out";
    // Stopping the fade midway would leave the node half transparent, hence the check for 255.
    updateBoostInducementNode(node.get(), true, false);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_TRUE(node->isVisible());
    updateBoostInducementNode(node.get(), false, true);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << "a hidden prompt does not blink";
    director.reset();
}

} // namespace
