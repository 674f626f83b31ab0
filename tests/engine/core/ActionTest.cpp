/*
 * Runs actions on a node in a scene with chosen frame times and checks where they leave it. An
 * action is given to a node with runAction and advances only when frames pass, through
 * Director::tick or the fixture's frames(). One table test sends many kinds of action through
 * even, uneven and overlong frames and demands exact end values. The other tests cover time
 * carried over within a sequence, values halfway, pausing, stopping, and a node that leaves the
 * scene while its action runs.
 */
#include "engine/core/BezierTo.h"
#include "engine/core/CallFunc.h"
#include "engine/core/DelayTime.h"
#include "engine/core/EaseOut.h"
#include "engine/core/FadeIn.h"
#include "engine/core/FadeOut.h"
#include "engine/core/Hide.h"
#include "engine/core/JumpTo.h"
#include "engine/core/MoveBy.h"
#include "engine/core/MoveTo.h"
#include "engine/core/RepeatForever.h"
#include "engine/core/RotateBy.h"
#include "engine/core/ScaleBy.h"
#include "engine/core/Sequence.h"
#include "engine/core/Show.h"
#include "engine/core/Spawn.h"

#include "DirectorFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace engine;

// Only names the suite; node, scene, director() and frames() come from the base fixture.
class ActionTest : public NodeOnSceneFixture {};

// Frame patterns that do not divide the durations evenly, including one
// frame far longer than the whole action.
const std::vector<std::vector<float>> kFramePatterns = {
    {1.0f / 60.0f},
    {0.013f, 0.021f, 0.007f},
    {0.3f, 0.0f, 0.11f},
    {5.0f},
};

// Starts the pattern over when it runs out. It does not stop early, so callers must ask for enough
// frames to cover the action.
void runPattern(const std::vector<float>& pattern, int frames) {
    for (int i = 0; i < frames; ++i) Director::instance().tick(pattern[i % pattern.size()]);
}

// make builds a new action for each run, because every frame pattern needs one that has not run
// yet.
struct EndCase {
    std::string name;
    std::function<RefPtr<Action>()> make;
    std::function<void(const Node&)> expectAtEnd;
};

// The checks use EXPECT_EQ on floats on purpose: the last step must land on the target itself,
// since adding up many small float steps would miss it slightly.
TEST_F(ActionTest, EveryActionEndsExactlyAtItsTargetWhateverTheFrames) {
    // Relative actions count from the start values set in the loop below: MoveBy of (10, 20) from
    // (1, 2) must end at (11, 22).
    const std::vector<EndCase> cases = {
        {"MoveTo", [] { return MoveTo::create(0.5f, {33.3f, -7.1f}); },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(33.3f, -7.1f)); }},
        {"MoveBy", [] { return MoveBy::create(0.5f, {10.0f, 20.0f}); },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(11.0f, 22.0f)); }},
        {"JumpTo", [] { return JumpTo::create(0.7f, {90.1f, 3.3f}, 40.0f, 3); },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(90.1f, 3.3f)); }},
        {"BezierTo", [] { return BezierTo::create(0.9f, {{0, 100}, {50, 150}, {77.7f, 1.1f}}); },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(77.7f, 1.1f)); }},
        {"ScaleTo", [] { return ScaleTo::create(0.3f, 0.9f, 1.7f); },
         [](const Node& n) {
             EXPECT_EQ(n.getScaleX(), 0.9f);
             EXPECT_EQ(n.getScaleY(), 1.7f);
         }},
        {"ScaleBy and its reverse",
         [] {
             // Scaling by 4 and then back must give exactly 1. The action is kept in a variable
             // because its reverse is made from it.
             const RefPtr<ScaleBy> by = ScaleBy::create(0.3f, 4.0f);
             return Sequence::create({by, by->reverse()});
         },
         [](const Node& n) { EXPECT_EQ(n.getScale(), 1.0f); }},
        {"RotateBy", [] { return RotateBy::create(0.4f, 135.0f); },
         [](const Node& n) { EXPECT_EQ(n.getRotation(), 135.0f); }},
        {"FadeOut", [] { return FadeOut::create(0.1f); }, [](const Node& n) { EXPECT_EQ(n.getOpacity(), 0); }},
        {"FadeTo then FadeIn", [] { return Sequence::create({FadeTo::create(0.2f, 77), FadeIn::create(0.1f)}); },
         [](const Node& n) { EXPECT_EQ(n.getOpacity(), 255); }},
        {"EaseOut", [] { return EaseOut::create(MoveTo::create(0.5f, {-3.3f, 8.8f}), 3.0f); },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(-3.3f, 8.8f)); }},
        {"Spawn",
         [] { return Spawn::create({MoveTo::create(0.2f, {5.5f, 6.6f}), ScaleTo::create(0.45f, 0.25f)}); },
         [](const Node& n) {
             EXPECT_EQ(n.getPosition(), Vec2(5.5f, 6.6f));
             EXPECT_EQ(n.getScale(), 0.25f);
         }},
    };
    for (const EndCase& c : cases) {
        for (const auto& pattern : kFramePatterns) {
            SCOPED_TRACE(c.name + " with frames of " + std::to_string(pattern[0]));
            // The same node serves all runs, so what the last one left is undone first. Opacity
            // starts at 200 so that an end at either 0 or 255 is a real change.
            node->stopAllActions();
            node->setPosition(1.0f, 2.0f);
            node->setScale(1.0f);
            node->setRotation(0.0f);
            node->setOpacity(200);
            node->runAction(c.make());
            // 400 frames are ample even for the shortest ones: at 1/60 s they make about 6.7 s,
            // and the longest action in the table takes 0.9 s.
            runPattern(pattern, 400);
            // A finished action must leave the node without being stopped by hand.
            EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
            c.expectAtEnd(*node);
        }
    }
}

TEST_F(ActionTest, AnOvershootingFrameCarriesIntoTheNextActionOfASequence) {
    node->runAction(Sequence::create({MoveBy::create(1.0f, {100, 0}), MoveBy::create(1.0f, {0, 100})}));
    // The first move uses 1.0 s of the frame and the remaining 0.5 s goes to the second, which
    // gets halfway, to y = 50. If the rest were dropped, y would still be 0 and sequences would
    // lag behind on slow frames.
    frames({1.5f});
    EXPECT_EQ(node->getPositionX(), 100.0f);
    EXPECT_FLOAT_EQ(node->getPositionY(), 50.0f);
    frames({0.5f});
    EXPECT_EQ(node->getPosition(), Vec2(100, 100));
}

TEST_F(ActionTest, IntermediateValuesFollowElapsedTime) {
    node->runAction(MoveTo::create(1.0f, {100, 0}));
    frames({0.25f});
    EXPECT_FLOAT_EQ(node->getPositionX(), 25.0f) << "the first frame's time counts";
    node->stopAllActions();
    node->setPosition(0, 0);
    node->runAction(EaseOut::create(MoveTo::create(1.0f, {100, 0}), 2.0f));
    // A quarter of the time gives sqrt(0.25) = 0.5, so x is 50 where the plain move above reached
    // 25.
    frames({0.25f});
    EXPECT_FLOAT_EQ(node->getPositionX(), 50.0f) << "ease out of rate 2 is sqrt(t)";
    node->stopAllActions();
    node->setPosition(0, 0);
    node->runAction(JumpTo::create(1.0f, {0, 0}, 40.0f, 2));
    // Two hops in 1 s take 0.5 s each, so 0.25 s is the middle of the first, at the full height of
    // 40.
    frames({0.25f});
    EXPECT_FLOAT_EQ(node->getPositionY(), 40.0f) << "the top of the first of two hops";
}

// Time adds up across frames: at 0.05 s no round is done, at 0.11 s one is, and at 0.61 s the
// rounds ending at 0.2, 0.3, 0.4, 0.5 and 0.6 s have been added, which makes 6. The action itself
// stays on the node.
TEST_F(ActionTest, RepeatForeverRunsEveryRoundOfALongFrame) {
    int calls = 0;
    node->runAction(
        RepeatForever::create(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { ++calls; })})));
    frames({0.05f});
    EXPECT_EQ(calls, 0);
    frames({0.06f});
    EXPECT_EQ(calls, 1);
    frames({0.5f});
    EXPECT_EQ(calls, 6) << "five more rounds fit into the long frame";
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, CallbacksAndVisibilityRunOnceInOrder) {
    std::vector<std::string> log;
    node->runAction(Sequence::create({
        CallFunc::create([&] { log.push_back("first"); }),
        Hide::create(),
        CallFunc::create([&] { log.push_back(node->isVisible() ? "visible" : "hidden"); }),
        DelayTime::create(0.1f),
        Show::create(),
        CallFunc::create([&] { log.push_back(node->isVisible() ? "visible" : "hidden"); }),
    }));
    // A frame of no length still runs the instant actions up to the delay, which is the first one
    // that needs time.
    frames({0.0f});
    EXPECT_EQ(log, (std::vector<std::string>{"first", "hidden"}));
    // The first long frame passes the delay and finishes the sequence; the second shows that no
    // callback runs again.
    frames({1.0f, 1.0f});
    EXPECT_EQ(log, (std::vector<std::string>{"first", "hidden", "visible"}));
}

TEST_F(ActionTest, ActionsStartWithTheNextFrameAndWaitWhileTheNodeIsPaused) {
    RefPtr<Node> detached = Node::create();
    detached->runAction(MoveTo::create(0.1f, {10, 10}));
    // The second that passes outside the scene does not count for the detached node, so it has not
    // moved when it is added below.
    frames({1.0f});
    EXPECT_EQ(detached->getPosition(), Vec2()) << "not in the running scene";
    scene->addChild(detached);
    // Pausing one node must not hold its sibling: in the same frame the newly added node moves and
    // this one stays.
    node->pause();
    node->runAction(MoveTo::create(0.1f, {10, 10}));
    frames({1.0f});
    EXPECT_EQ(detached->getPosition(), Vec2(10, 10));
    EXPECT_EQ(node->getPosition(), Vec2());
    node->resume();
    frames({1.0f});
    EXPECT_EQ(node->getPosition(), Vec2(10, 10));
}

// The director's pause holds actions even though frames keep coming, and the time that passes
// meanwhile is not made up for later.
TEST_F(ActionTest, DirectorPauseHoldsActions) {
    node->runAction(MoveTo::create(0.1f, {10, 10}));
    director().pause();
    frames({1.0f});
    EXPECT_EQ(node->getPosition(), Vec2());
    director().resume();
    frames({1.0f});
    EXPECT_EQ(node->getPosition(), Vec2(10, 10));
}

TEST_F(ActionTest, ANodeRemovingItselfFromItsOwnActionStopsTheRest) {
    int after = 0;
    // A raw pointer is used because a RefPtr captured in the callback would be one more reference,
    // and the scene's would no longer be the only one.
    Node* raw = node.get();
    raw->runAction(Sequence::create({CallFunc::create([raw] { raw->removeFromParent(); }),
                                     CallFunc::create([&] { ++after; }), MoveTo::create(1.0f, {5, 5})}));
    // A second action on the same node shows that removal in the middle of a frame also copes with
    // others still waiting there.
    raw->runAction(RepeatForever::create(MoveBy::create(0.1f, {1, 0})));
    node.reset(); // the scene holds the only reference now
    frames({0.5f, 0.5f});
    // The next callback needs no time and would have run in the same frame, so 0 means the
    // sequence broke off right at the removal.
    EXPECT_EQ(after, 0);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ActionTest, StoppingByTagAndCountingRunningActions) {
    const RefPtr<Action> move = MoveTo::create(1.0f, {1, 1});
    move->setTag(4);
    node->runAction(move);
    node->runAction(RotateBy::create(1.0f, 10));
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    EXPECT_EQ(node->getActionByTag(4), move.get());
    node->stopActionByTag(4);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(node->getActionByTag(4), nullptr);
    frames({2.0f});
    // The 2 s frame would have finished the move. Only the rotation ran, and it ended and left the
    // node, hence the count of 0 below.
    EXPECT_EQ(node->getPosition(), Vec2()) << "a stopped action takes no more steps";
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// An action keeps its own progress, so two nodes cannot share one. The second runAction returns
// null and logs one line.
TEST_F(ActionTest, OneActionRunsOnOneNodeAtATime) {
    testsupport::LogCapture log;
    const RefPtr<Action> move = MoveTo::create(1.0f, {1, 1});
    RefPtr<Node> other = Node::create();
    scene->addChild(other);
    EXPECT_NE(node->runAction(move), nullptr);
    EXPECT_EQ(other->runAction(move), nullptr);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(ActionTest, CleanupOnRemovalStopsActionsButPlainRemovalKeepsThem) {
    node->runAction(MoveTo::create(1.0f, {10, 0}));
    // Without cleanup the action stays with the node while it is out of the scene. The fixture's
    // reference keeps the node alive so that it can be added again.
    node->removeFromParentAndCleanup(false);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    scene->addChild(node);
    node->removeFromParent();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

} // namespace
