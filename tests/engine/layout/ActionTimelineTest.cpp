/*
 * Plays the animations of one layout file on the node tree made from the same file and checks the
 * frames, events and values they give. The set-up hangs the callbacks on the timeline, puts the
 * tree on the running scene and runs the timeline on the tree. A test then either plays an
 * animation by name and lets uneven game frames pass, or jumps to a frame and reads the nodes.
 * Timeline frames count at 60 a second, whatever the length of the game frames.
 */
#include "engine/layout/LayoutReader.h"
#include "engine/render/Sprite.h"

#include "LayoutTestSupport.h"
#include "support/LogCapture.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using engine::LayoutReader;

class ActionTimelineTest : public layouttest::LayoutTest {
protected:
    void SetUp() override {
        // Comes first, as the scene used at the end of this set-up has to exist by then.
        LayoutTest::SetUp();
        root = LayoutReader::createNode("every_kind.csb");
        timeline = LayoutReader::createTimeline("every_kind.csb");
        ASSERT_TRUE(root);
        ASSERT_TRUE(timeline);
        // The callbacks count into the fixture's members, so a test reads totals after the run. A
        // test that sets its own last-frame callback replaces the one here, and lastFrames then no
        // longer counts.
        timeline->setFrameEventCallFunc([this](const engine::TimelineFrameEvent& e) {
            ++events[e.name];
            eventNodes[e.name] = e.node;
        });
        timeline->setLastFrameCallFunc([this] { ++lastFrames; });
        scene->addChild(root);
        root->runAction(timeline);
    }
    // Game frames of uneven length, adding up to `seconds`.
    void run(double seconds) {
        // The steps range from far less than one timeline frame to 0.2 seconds, which is twelve of
        // them, so events have to fire also on frames that are jumped over.
        static const float kTimes[] = {0.004f, 0.029f, 0.0166f, 0.0001f, 0.05f, 0.013f, 0.2f, 0.0007f, 0.031f};
        double left = seconds;
        for (std::size_t i = 0; left > 1e-9; ++i) {
            // The last step is cut to what is left. The small limit in the loop's condition ends
            // it when float rounding leaves a tiny remainder.
            const float dt = static_cast<float>(std::min<double>(kTimes[i % 9], left));
            engine::Director::instance().tick(dt);
            left -= dt;
        }
    }

    engine::RefPtr<engine::Node> root;
    engine::RefPtr<engine::ActionTimeline> timeline;
    std::map<std::string, int> events;
    std::map<std::string, engine::Node*> eventNodes;
    int lastFrames = 0;
};

TEST_F(ActionTimelineTest, OncePlayFiresEachEventOnceAndEndsOnce) {
    ASSERT_TRUE(timeline->play("idol_joy", false));
    EXPECT_EQ(timeline->getCurrentFrame(), 0);
    EXPECT_EQ(timeline->getEndFrame(), 29);
    // Thirty frames take half a second, so two seconds leave ample time for a wrong second pass to
    // show up in the counts.
    run(2.0);
    EXPECT_EQ(events["cry"], 2);  // frames 10 and 20
    // Asked with count because the index operator would insert the missing name.
    EXPECT_EQ(events.count("grooming"), 0u);
    EXPECT_EQ(lastFrames, 1);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(timeline->getCurrentFrame(), 29);
    EXPECT_EQ(eventNodes["cry"], root->find("//arm"));
}

TEST_F(ActionTimelineTest, LoopingCallsTheLastFrameOncePerPass) {
    ASSERT_TRUE(timeline->play("arm_grooming", true));
    // The extra half frame puts the end of the run in the middle of a frame, so rounding in the
    // summed steps cannot tip it to a neighbour. After 90 frames the fourth pass has just begun,
    // on frame 30 again.
    run(1.5 + 0.5 / 60);  // 90 frames after the first: three passes of 30
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(lastFrames, 3);
    EXPECT_EQ(events["grooming"], 3);
    EXPECT_EQ(timeline->getCurrentFrame(), 30);
    EXPECT_EQ(timeline->getCurrentAnimationName(), "arm_grooming");

    timeline->pause();
    run(1.0);
    EXPECT_EQ(lastFrames, 3);
    EXPECT_EQ(timeline->getCurrentFrame(), 30);
    timeline->resume();
    // Fifteen frames take the fourth pass to about frame 45, far enough for its event to fire once
    // more.
    run(15.0 / 60);
    EXPECT_EQ(events["grooming"], 4);
}

TEST_F(ActionTimelineTest, KeysSetTheValuesOfTheirFrame) {
    engine::Node* arm = root->find("//arm");
    timeline->gotoFrameAndPause(15);
    EXPECT_FLOAT_EQ(arm->getPositionY(), 96);
    EXPECT_FLOAT_EQ(arm->getRotation(), -12);
    // Half way from 0 to 15 on sine in-out is exactly half the way.
    timeline->gotoFrameAndPause(7);
    // Frame 7 is a little short of the middle: 7/15 eased gives about 0.448, so the arm stands
    // near 80 + 16 * 0.448 = 87.2.
    const float t = engine::applyEasing(engine::ActionTimeline::Easing::SineInOut, 7.0f / 15);
    EXPECT_FLOAT_EQ(arm->getPositionY(), 80 + 16 * t);

    // Switched properties change on their key and hold; moving ones ease linearly.
    engine::Node* cat = root->find("//cat_root");
    auto* bg = dynamic_cast<engine::Sprite*>(root->getChildByName("bg01"));
    timeline->gotoFrameAndPause(40);
    EXPECT_TRUE(cat->isVisible());
    EXPECT_EQ(cat->getOpacity(), 155);
    EXPECT_EQ(bg->getResourceName(), "img/arm.png");
    EXPECT_EQ(bg->getContentSize(), (engine::Size{20, 30}));
    timeline->gotoFrameAndPause(55);
    EXPECT_FALSE(cat->isVisible());
    EXPECT_EQ(cat->getOpacity(), 55);
    // Going backwards must bring the earlier picture back, so a switched property follows the
    // frame shown and not the last key passed.
    timeline->gotoFrameAndPause(3);
    EXPECT_EQ(bg->getResourceName(), "img/bg.png");
}

// Tweened values are remembered per frame: a frame shown again, in any
// order and from any frame before it, holds what a timeline showing it the
// first time gives, and so do the frames outside the keys.
TEST_F(ActionTimelineTest, AFrameShownAgainHoldsWhatItShowedTheFirstTime) {
    // Writes each node, parent before children, as one line of text, so a failed comparison names
    // the node and the value. Numbers are compared to the six decimals that to_string prints.
    const auto pose = [](engine::Node& tree) {
        std::vector<std::string> values;
        const std::function<void(engine::Node&)> visit = [&](engine::Node& node) {
            const engine::Color3B c = node.getColor();
            values.push_back(node.getName() + " " + std::to_string(node.getPositionX()) + "," +
                             std::to_string(node.getPositionY()) + " " + std::to_string(node.getScaleX()) + "," +
                             std::to_string(node.getScaleY()) + " " + std::to_string(node.getRotation()) + " " +
                             std::to_string(node.getOpacity()) + " " + std::to_string(c.r) + "," +
                             std::to_string(c.g) + "," + std::to_string(c.b) + " " +
                             (node.isVisible() ? "shown" : "hidden"));
            for (const auto& child : node.getChildren()) visit(*child);
        };
        visit(tree);
        return values;
    };
    // Five frames past the end are included to cover what the nodes hold after their last keys.
    const int last = timeline->getDuration() + 5;
    std::vector<int> frames;
    for (int frame = 0; frame <= last; ++frame) frames.push_back(frame);
    for (int frame = last; frame >= 0; frame -= 3) frames.push_back(frame); // again, backwards, skipping
    for (int frame = 1; frame <= last; frame += 7) frames.push_back(frame);
    for (const int frame : frames) {
        timeline->gotoFrameAndPause(frame);
        // A new tree and timeline for each frame give the value of a first showing. They are taken
        // off the scene again at the end of the round, so they do not pile up and run along.
        auto freshRoot = LayoutReader::createNode("every_kind.csb");
        auto fresh = LayoutReader::createTimeline("every_kind.csb");
        scene->addChild(freshRoot);
        freshRoot->runAction(fresh);
        fresh->gotoFrameAndPause(frame);
        EXPECT_EQ(pose(*root), pose(*freshRoot)) << "frame " << frame;
        freshRoot->removeFromParent();
    }
}

TEST_F(ActionTimelineTest, TheLastFrameCallbackMayPlayTheNextAnimation) {
    int ends = 0;
    timeline->setLastFrameCallFunc([&] {
        // Only the first call starts another animation; otherwise each end would start a new pass.
        // The looping idol_joy must give way to the non-looping arm_grooming here.
        if (++ends == 1) timeline->play("arm_grooming", false);
    });
    timeline->play("idol_joy", true);
    // Two passes of half a second fit into 1.2 seconds. The first ends idol_joy, the second stops
    // on frame 59, which makes two ends.
    run(1.2);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(events["grooming"], 1);
    EXPECT_EQ(timeline->getCurrentFrame(), 59);
}

TEST_F(ActionTimelineTest, UnknownAnimationsAndTracklessNodesAreReported) {
    testsupport::LogCapture log;
    EXPECT_FALSE(timeline->play("dance", false));
    EXPECT_TRUE(log.contains("every_kind.csb: no animation \"dance\""));
    EXPECT_TRUE(timeline->hasAnimation("idol_joy"));

    // The same timeline run on a tree without the arm says which track is lost.
    auto other = LayoutReader::createTimeline("every_kind.csb");
    // A lone node with no children, so the track's node cannot be found. The message must come
    // already when the timeline is run on it, before anything is played.
    auto bare = engine::Node::create();
    scene->addChild(bare);
    bare->runAction(other);
    EXPECT_TRUE(log.contains("every_kind.csb:26: node \"arm\": the timeline's track finds no such node"));
    other->play("idol_joy", false);
    run(1.0);  // nothing to animate, nothing breaks
}

} // namespace
