/*
 * Checks the node tree from the outside: who owns whom, how siblings are ordered and found, how
 * transforms, opacity and colour combine along the parents, and when the life-cycle hooks run. The
 * plain tests build loose trees and need no director. The tests of the hooks use the fixture's
 * running scene, because entering and leaving depend on it, and they record calls in a log that
 * the nodes reach through a plain pointer.
 */
#include "engine/core/Node.h"

#include "DirectorFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Node;
using engine::RefPtr;
using engine::Vec2;

// The z-order is set while the node has no parent. Adding it without a z argument keeps that
// value, which the ordering test depends on.
RefPtr<Node> named(const std::string& name, int z = 0) {
    RefPtr<Node> node = Node::create();
    node->setName(name);
    node->setLocalZOrder(z);
    return node;
}

// Reads the children without running a frame first, so the list must already be in z-order when it
// is asked for.
std::vector<std::string> childNames(const Node& parent) {
    std::vector<std::string> names;
    for (const auto& child : parent.getChildren()) names.push_back(child->getName());
    return names;
}

// Rotation and scaling leave small float errors, so the points are compared within a thousandth.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST(RefTest, ParentHoldsChildrenAndReleasesThem) {
    RefPtr<Node> child = Node::create();
    {
        RefPtr<Node> parent = Node::create();
        parent->addChild(child);
        // One reference is the test's and one the parent's. The link back to the parent is not
        // counted, since otherwise the two would keep each other alive and the parent would not go
        // at the end of this block.
        EXPECT_EQ(child->getReferenceCount(), 2u);
        EXPECT_EQ(child->getParent(), parent.get());
    }
    EXPECT_EQ(child->getReferenceCount(), 1u);
    EXPECT_EQ(child->getParent(), nullptr) << "a destroyed parent leaves no dangling link";
}

TEST(NodeTest, EqualZOrdersKeepArrivalOrderAndReorderGoesLast) {
    RefPtr<Node> parent = Node::create();
    parent->addChild(named("a", 1));
    parent->addChild(named("b", 0));
    parent->addChild(named("c", 1));
    parent->addChild(named("d", -1));
    parent->addChild(named("e", 1));
    EXPECT_EQ(childNames(*parent), (std::vector<std::string>{"d", "b", "a", "c", "e"}));

    parent->getChildByName("a")->setLocalZOrder(1);
    EXPECT_EQ(childNames(*parent), (std::vector<std::string>{"d", "b", "a", "c", "e"}))
        << "the same z-order again keeps the place";
    // Going to 2 and back are two real changes, so a counts as newly arrived at 1 and lands behind
    // c and e.
    parent->getChildByName("a")->setLocalZOrder(2);
    parent->getChildByName("a")->setLocalZOrder(1);
    EXPECT_EQ(childNames(*parent), (std::vector<std::string>{"d", "b", "c", "e", "a"}));
    // The z passed here replaces the node's own 0, which puts f last among those at 1.
    parent->addChild(named("f"), 1);
    EXPECT_EQ(childNames(*parent).back(), "f");
}

TEST(NodeTest, RefusesSecondParentAndCycles) {
    testsupport::LogCapture log;
    RefPtr<Node> a = Node::create();
    RefPtr<Node> b = Node::create();
    RefPtr<Node> child = Node::create();
    a->addChild(child);
    b->addChild(child);
    EXPECT_EQ(child->getParent(), a.get());
    // a is already the parent of child, so this would close a loop. Like the second parent above,
    // it is refused with one log line and changes nothing.
    child->addChild(a);
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(child->getChildrenCount(), 0u);
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST(NodeTest, FindsChildrenByNameTagPathAndDescendant) {
    RefPtr<Node> root = Node::create();
    RefPtr<Node> board = named("board");
    RefPtr<Node> deep = named("deep");
    RefPtr<Node> target = named("target");
    deep->addChild(target);
    board->addChild(deep);
    root->addChild(board);
    // Added after board, so a search going depth first would meet the deep inside board before
    // this one. That makes the shallowest match worth checking.
    root->addChild(named("deep"), 0, 7);

    EXPECT_EQ(root->getChildByName("board"), board.get());
    EXPECT_EQ(root->getChildByName("target"), nullptr) << "child lookup is one level only";
    EXPECT_EQ(root->getChildByTag(7)->getName(), "deep");
    EXPECT_EQ(root->find("board/deep/target"), target.get());
    EXPECT_EQ(root->find("//target"), target.get());
    EXPECT_EQ(root->find("//deep"), root->getChildByTag(7)) << "the shallowest match wins";
    EXPECT_EQ(board->find("//deep"), deep.get());
    EXPECT_EQ(root->find("//missing"), nullptr);
    EXPECT_EQ(root->find("//"), nullptr);
    EXPECT_EQ(root->find("board/missing/target"), nullptr);
}

TEST(NodeTest, TransformsCombineAnchorScaleRotationAndParents) {
    RefPtr<Node> parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2.0f);
    RefPtr<Node> child = Node::create();
    child->setContentSize({10, 20});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(10, 10);
    child->setRotation(90.0f); // clockwise
    parent->addChild(child);

    // The child's top-right corner (10, 20) is 5 right and 10 up of its
    // anchor; turned clockwise that is 10 right and 5 down.
    expectNear(child->nodeToParentTransform().apply(Vec2(10, 20)), {20, 5});
    // The parent doubles (20, 5) to (40, 10) and then adds its position (100, 50).
    expectNear(child->convertToWorldSpace(Vec2(10, 20)), {140, 60});
    expectNear(child->convertToNodeSpace(Vec2(140, 60)), {10, 20});
    // The AR variants measure from the anchor, which sits at the child's position: (10, 10)
    // doubled plus (100, 50) is (120, 70).
    expectNear(child->convertToWorldSpaceAR(Vec2()), {120, 70});
    expectNear(child->convertToNodeSpaceAR(Vec2(120, 70)), {0, 0});

    // The box is in the parent's space, so the parent's scale plays no part. The quarter turn
    // makes 10x20 into 20x10 around (10, 10), giving x from 0 to 20 and y from 5 to 15.
    const engine::Rect box = child->getBoundingBox();
    EXPECT_NEAR(box.getMinX(), 0.0f, 1e-3f);
    EXPECT_NEAR(box.getMinY(), 5.0f, 1e-3f);
    EXPECT_NEAR(box.size.width, 20.0f, 1e-3f);
    EXPECT_NEAR(box.size.height, 10.0f, 1e-3f);
}

TEST(NodeTest, IgnoringTheAnchorPlacesTheCornerButScalesAboutTheAnchor) {
    RefPtr<Node> layer = Node::create();
    layer->setContentSize({100, 50});
    layer->setAnchorPoint({0.5f, 0.5f});
    layer->setIgnoreAnchorPointForPosition(true);
    layer->setPosition(10, 10);
    EXPECT_EQ(layer->getBoundingBox(), engine::Rect(10, 10, 100, 50));
    // The anchor lies at (10 + 50, 10 + 25) = (60, 35) and stays put. Half of the scaled size is
    // 25 by 50, so the corner moves to (35, -15).
    layer->setScale(0.5f, 2.0f);
    expectNear(layer->getBoundingBox().origin, {35, -15});
}

TEST(NodeTest, ScaleOfZeroConvertsWithoutBlowingUp) {
    RefPtr<Node> node = Node::create();
    node->setScale(0.0f);
    // A scale of zero has no inverse, so no particular point is expected, just finite numbers.
    const Vec2 p = node->convertToNodeSpace(Vec2(3, 4));
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(NodeTest, OpacityAndColourCascadeOnlyWhereEnabled) {
    RefPtr<Node> parent = Node::create();
    RefPtr<Node> child = Node::create();
    RefPtr<Node> grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    parent->setOpacity(128);
    child->setOpacity(128);
    parent->setColor({255, 0, 128});

    EXPECT_EQ(child->getDisplayedOpacity(), 128) << "no cascading by default";
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    // 128 * 128 / 255 is about 64.25, shown as 64. The switch belongs to the node that hands its
    // value down, so the child's own setting decides what the grandchild gets.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255) << "the child does not cascade";
    child->setCascadeOpacityEnabled(true);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), engine::Color3B(255, 0, 128));
    // Opacity and colour have separate switches, and the child's colour switch is still off.
    EXPECT_EQ(grandchild->getDisplayedColor(), engine::Color3B::kWhite);
}

// Records the hooks in order; derived hooks call the base first.
class HookNode : public Node {
public:
    // The hooks use the log without a null check, so nodes must be made here and the log must
    // outlive them.
    static RefPtr<HookNode> create(std::string name, std::vector<std::string>* log) {
        RefPtr<HookNode> node = engine::makeRef<HookNode>();
        node->setName(std::move(name));
        node->log_ = log;
        return node;
    }
    void onEnter() override {
        // The base call enters the children, so their lines come before the parent's.
        Node::onEnter();
        log_->push_back("enter " + getName());
    }
    void onEnterTransitionDidFinish() override {
        Node::onEnterTransitionDidFinish();
        log_->push_back("finish " + getName());
    }
    void onExit() override {
        Node::onExit();
        log_->push_back("exit " + getName());
    }

private:
    std::vector<std::string>* log_ = nullptr;
};

class NodeLifeTest : public DirectorFixture {
protected:
    std::vector<std::string> log; // outlives the scene torn down after each test
};

TEST_F(NodeLifeTest, EnterAndExitReachTheWholeSubtreeInOrder) {
    RefPtr<HookNode> parent = HookNode::create("parent", &log);
    parent->addChild(HookNode::create("child", &log));
    EXPECT_FALSE(parent->isRunning());

    // The scene is already running, so the whole subtree enters before this call returns, and the
    // finish hooks follow once both nodes have entered.
    scene->addChild(parent);
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(parent->getChildByName("child")->isRunning());
    EXPECT_EQ(log, (std::vector<std::string>{"enter child", "enter parent", "finish child", "finish parent"}));

    log.clear();
    parent->removeFromParent();
    EXPECT_FALSE(parent->isRunning());
    EXPECT_EQ(log, (std::vector<std::string>{"exit child", "exit parent"}));
}

TEST_F(NodeLifeTest, ReplacingTheSceneExitsTheOldAndEntersTheNew) {
    scene->addChild(HookNode::create("old", &log));
    RefPtr<engine::Scene> next = engine::Scene::create();
    next->addChild(HookNode::create("new", &log));
    // Adding old to the running scene has already logged its entry. The next scene is not running,
    // so new has logged nothing yet.
    log.clear();

    director().replaceScene(next);
    EXPECT_TRUE(log.empty()) << "the change waits for the next frame";
    director().tick(0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"exit old", "enter new", "finish new"}));
    EXPECT_EQ(director().getRunningScene(), next.get());
    EXPECT_FALSE(scene->isRunning());
}

// Removes a sibling from its exit hook.
class RemovesSiblingOnExit : public Node {
public:
    // A plain pointer that does not own the node; null means there is nothing to remove.
    Node* sibling = nullptr;
    void onExit() override {
        Node::onExit();
        if (sibling) sibling->removeFromParent();
    }
};

TEST_F(NodeLifeTest, ChildrenMayBeRemovedFromInsideExitHooks) {
    RefPtr<Node> parent = Node::create();
    RefPtr<RemovesSiblingOnExit> first = engine::makeRef<RemovesSiblingOnExit>();
    RefPtr<Node> second = Node::create();
    first->sibling = second.get();
    parent->addChild(first);
    parent->addChild(second);
    scene->addChild(parent);
    // Leaves the parent as the owner of second. When the hook of first removes it, second may be
    // freed while the parent is still working through its children, so that loop must allow for
    // its list changing.
    second.reset();

    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

} // namespace
