/*
 * Turns node state into transforms and displayed looks, keeps the child list in order, and passes
 * timers and actions on to the scheduler and action manager that the Director supplies. Children
 * enter through insertChild and leave through detachChild, which keep the parent link and the list
 * in step, count the change in one shared revision and call the enter or exit hooks. Sorting is
 * put off until the list is read through getChildren. Enter, exit and cleanup walk a snapshot of
 * the children, because a hook may add or remove siblings on the way.
 */
#include "engine/core/Node.h"

#include "engine/base/Log.h"
#include "engine/core/Action.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Touch.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

namespace engine {

namespace {

// Increases with every insertion or reorder, so that equal z-orders keep the
// order in which they arrived.
std::uint64_t nextOrderOfArrival() {
    static std::uint64_t counter = 0;
    return ++counter;
}

Scheduler& scheduler() { return Director::instance().getScheduler(); }
ActionManager& actionManager() { return Director::instance().getActionManager(); }

} // namespace

RefPtr<Node> Node::create() { return createWithInit<Node>(); }

Node::Node() = default;

Node::~Node() {
    // Another handle may keep a child alive after this node, and its plain parent pointer would
    // then dangle.
    for (const RefPtr<Node>& child : children_) child->parent_ = nullptr;
    Director& director = Director::instance();
    // The scheduler finds its entries by this address and holds no reference, so they must be
    // withdrawn before the memory goes.
    director.getScheduler().unscheduleAllForTarget(this);
    director.getActionManager().removeAllActionsFromTarget(this);
    director.getEventDispatcher().removeEventListenersForTarget(this);
}

// [SECTION] Transform

Vec2 Node::getAnchorPointInPoints() const {
    const Size size = getContentSize();
    return {anchorPoint_.x * size.width, anchorPoint_.y * size.height};
}

// Builds scale and rotation with the position as offset, then moves the offset back by the
// transformed anchor, so that the anchor lands on the position. With size 100x50, anchor (0.5,
// 0.5), scale 2, no rotation and position (200, 100), the anchor is (50, 25) in points and the
// offset becomes (100, 50). With the anchor ignored, the offset starts at (250, 125) and becomes
// (150, 75).
AffineTransform Node::nodeToParentTransform() const {
    const Vec2 anchor = getAnchorPointInPoints();
    Vec2 translation = position_;
    if (ignoreAnchorPointForPosition_) translation += anchor;

    // Clockwise rotation with y up is a negative angle.
    const double radians = -static_cast<double>(rotation_) * std::numbers::pi / 180.0;
    // An unrotated node skips the trigonometry and gets exact values.
    const float c = rotation_ == 0.0f ? 1.0f : static_cast<float>(std::cos(radians));
    const float s = rotation_ == 0.0f ? 0.0f : static_cast<float>(std::sin(radians));

    AffineTransform t{c * scaleX_, s * scaleX_, -s * scaleY_, c * scaleY_, translation.x, translation.y};
    // Scale and rotate about the anchor point.
    const Vec2 shifted = t.apply(-anchor);
    t.tx = shifted.x;
    t.ty = shifted.y;
    return t;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Goes from the direct parent up to the root, applying each ancestor after what has been
    // gathered so far; nothing is cached, so every call walks the whole chain.
    for (const Node* p = parent_; p != nullptr; p = p->parent_) t = t.then(p->nodeToParentTransform());
    return t;
}

AffineTransform Node::worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const { return worldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpaceAR(Vec2 worldPoint) const {
    // The anchor is subtracted after the conversion, because it is measured in the node's own
    // unscaled units.
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(Vec2 nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2();
}

Rect Node::getBoundingBox() const {
    return nodeToParentTransform().apply(Rect(Vec2(), getContentSize()));
}

// [SECTION] Look

std::uint8_t Node::getDisplayedOpacity() const {
    // The climb ends at the first ancestor that does not cascade, so opacities above that one do
    // not reach this node. The colour below follows the same rule with its own flag.
    if (parent_ && parent_->cascadeOpacity_) return multiplyChannel(opacity_, parent_->getDisplayedOpacity());
    return opacity_;
}

Color3B Node::getDisplayedColor() const {
    if (parent_ && parent_->cascadeColor_) return multiplyColor(color_, parent_->getDisplayedColor());
    return color_;
}

// [SECTION] Children

namespace {
std::uint64_t& revision() {
    static std::uint64_t value = 0;
    return value;
}
} // namespace

std::uint64_t Node::graphRevision() { return revision(); }

void Node::setLocalZOrder(int z) {
    // Setting the same z-order again keeps the node's place, so that code
    // that refreshes z-orders every frame does not shuffle equal siblings.
    if (z == localZOrder_) return;
    localZOrder_ = z;
    orderOfArrival_ = nextOrderOfArrival();
    // Only marks the order as stale; several changes in a row then cost a single sort at the next
    // getChildren.
    if (parent_) parent_->childrenSorted_ = false;
    ++revision();
}

// A null child is passed on with z-order 0, so that insertChild reports it.
void Node::addChild(const RefPtr<Node>& child) { addChild(child, child ? child->localZOrder_ : 0); }

void Node::addChild(const RefPtr<Node>& child, int localZOrder) { insertChild(child, localZOrder); }

void Node::addChild(const RefPtr<Node>& child, int localZOrder, int tag) {
    // Set before the insertion, because insertChild may call the child's onEnter, which then
    // already sees the tag.
    if (child) child->setTag(tag);
    insertChild(child, localZOrder);
}

void Node::addChild(const RefPtr<Node>& child, int localZOrder, std::string name) {
    if (child) child->setName(std::move(name));
    insertChild(child, localZOrder);
}

void Node::insertChild(const RefPtr<Node>& child, int localZOrder) {
    if (!child) {
        logError("Node::addChild: no child given");
        return;
    }
    if (child->parent_ != nullptr) {
        logError("Node::addChild: \"" + child->name_ + "\" already has a parent");
        return;
    }
    // Starts at this node itself, so adding a node to itself is refused as well; a cycle would
    // make the walks along parent_ endless.
    for (const Node* p = this; p != nullptr; p = p->parent_) {
        if (p == child.get()) {
            logError("Node::addChild: a node cannot become its own descendant");
            return;
        }
    }
    child->parent_ = this;
    // Written directly and not through setLocalZOrder, which would return early on an equal
    // z-order, while an added child needs a new arrival number in any case. Children added with
    // z-orders 0, 1, 0 are drawn first, third, second.
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = nextOrderOfArrival();
    children_.push_back(child);
    childrenSorted_ = false;
    ++revision();
    // The links are complete by now, so the hooks can look up the parent and siblings or change
    // the tree.
    if (running_) {
        child->onEnter();
        // While a transition is still going on the call is left out here; this node's own
        // onEnterTransitionDidFinish passes it on later.
        if (transitionFinished_) child->onEnterTransitionDidFinish();
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    // Makes a failed lookup by tag or name harmless, and lets the removal of all children skip
    // those that an earlier child's hooks have already taken out.
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) { removeChild(getChildByTag(tag), cleanup); }

void Node::removeChildByName(std::string_view name, bool cleanup) { removeChild(getChildByName(name), cleanup); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    for (const RefPtr<Node>& child : childrenSnapshot()) removeChild(child.get(), cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // The child may be released below while its own code is still running
    // further up the stack; that code holds its own reference.
    const RefPtr<Node> keep = retained(child);
    // Exit and cleanup come before the unlinking, so the hooks still see the parent.
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    // The exit hooks may already have removed it.
    const auto it = std::find(children_.begin(), children_.end(), keep);
    if (it == children_.end()) return;
    child->parent_ = nullptr;
    // Erasing keeps the others in their order, so the sorted flag can stay as it is.
    children_.erase(it);
    ++revision();
}

// Arrival numbers differ between added children, so no two compare as equal and std::sort, which
// is not stable, still gives one definite order.
void Node::sortChildren() const {
    if (childrenSorted_) return;
    std::sort(children_.begin(), children_.end(), [](const RefPtr<Node>& a, const RefPtr<Node>& b) {
        if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    childrenSorted_ = true;
}

const std::vector<RefPtr<Node>>& Node::getChildren() const {
    sortChildren();
    return children_;
}

// With duplicate tags the first child in drawing order wins.
Node* Node::getChildByTag(int tag) const {
    for (const RefPtr<Node>& child : getChildren()) {
        if (child->tag_ == tag) return child.get();
    }
    return nullptr;
}

Node* Node::getChildByName(std::string_view name) const {
    // Names are empty by default, so an empty search would otherwise match the first unnamed
    // child.
    if (name.empty()) return nullptr;
    for (const RefPtr<Node>& child : getChildren()) {
        if (child->name_ == name) return child.get();
    }
    return nullptr;
}

Node* Node::find(std::string_view path) const {
    if (path.starts_with("//")) {
        const std::string_view name = path.substr(2);
        if (name.empty()) return nullptr;
        std::deque<const Node*> queue{this};
        while (!queue.empty()) {
            const Node* node = queue.front();
            queue.pop_front();
            // Tests all children of a node before any grandchild is queued, which makes the search
            // go level by level.
            if (Node* hit = node->getChildByName(name)) return hit;
            for (const RefPtr<Node>& child : node->getChildren()) queue.push_back(child.get());
        }
        return nullptr;
    }
    const std::size_t slash = path.find('/');
    // Without a slash, substr takes the whole path. For "a/b/c" this looks up "a" and hands "b/c"
    // to it; an empty last part, as in "a/", finds nothing.
    Node* child = getChildByName(path.substr(0, slash));
    if (slash == std::string_view::npos || child == nullptr) return child;
    return child->find(path.substr(slash + 1));
}

// [SECTION] Life in the scene

void Node::onEnter() {
    transitionFinished_ = false;
    // Set before the children are visited, so that insertChild enters a child added by one of
    // their hooks.
    running_ = true;
    resume();
    // Children added meanwhile by a sibling's hooks were entered by addChild.
    for (const RefPtr<Node>& child : childrenSnapshot()) {
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onEnterTransitionDidFinish() {
    transitionFinished_ = true;
    for (const RefPtr<Node>& child : childrenSnapshot()) {
        if (child->parent_ == this && child->running_) child->onEnterTransitionDidFinish();
    }
}

void Node::onExit() {
    pause();
    // Cleared first, so that a child added during the exit hooks is not entered.
    running_ = false;
    for (const RefPtr<Node>& child : childrenSnapshot()) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    unscheduleUpdate();
    Director::instance().getEventDispatcher().removeEventListenersForTarget(this);
    // Reaches the whole subtree, running or not, and leaves the children attached.
    for (const RefPtr<Node>& child : childrenSnapshot()) child->cleanup();
}

// [SECTION] Timers and update

void Node::schedule(SchedulerCallback callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    // A new node is paused until it enters the scene or is resumed, and the scheduler does not
    // advance timers of a paused node, so delay and interval count no time until then.
    scheduler().schedule(std::move(callback), this, interval, repeat, delay, key);
}

void Node::schedule(SchedulerCallback callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, kRepeatForever, 0.0f, key);
}

void Node::schedule(SchedulerCallback callback, const std::string& key) {
    schedule(std::move(callback), 0.0f, kRepeatForever, 0.0f, key);
}

void Node::scheduleOnce(SchedulerCallback callback, float delay, const std::string& key) {
    // A repeat count of 0 means a single run; with a delay of 0 it comes the first time the timer
    // is advanced.
    schedule(std::move(callback), 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) { scheduler().unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return scheduler().isScheduled(key, this); }

void Node::unscheduleAllCallbacks() { scheduler().unscheduleAllTimersForTarget(this); }

void Node::scheduleUpdateWithPriority(int priority) { scheduler().scheduleUpdate(this, priority); }

void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

void Node::update(float) {}

// [SECTION] Actions

Action* Node::runAction(const RefPtr<Action>& action) {
    // The returned pointer holds no reference, so a caller that keeps the action needs its own
    // RefPtr.
    return actionManager().addAction(action, this) ? action.get() : nullptr;
}

void Node::stopAllActions() { actionManager().removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { actionManager().removeAction(action); }

void Node::stopActionByTag(int tag) { actionManager().removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return actionManager().getActionByTag(tag, this); }

std::size_t Node::getNumberOfRunningActions() const { return actionManager().getNumberOfRunningActionsInTarget(this); }

} // namespace engine
