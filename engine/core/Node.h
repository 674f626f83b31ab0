#pragma once
// The scene-graph node: a transform, a look (visibility, opacity, colour), an
// ordered list of children that it owns, and the node's share of the frame:
// timers, per-frame update and actions, which run only while the node is in
// the running scene and not paused.
//
// A parent holds its children (RefPtr); the parent link is a plain pointer.
// Children are kept in drawing order: ascending local z-order, and among
// equal z-orders in the order they were added or last reordered.
//
// Removing a node is safe at any time, also from inside one of its own
// timers, actions or touch handlers: whatever runs it holds it until it
// returns, and a removed node's timers, actions and listeners never run again.

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/core/SchedulerTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Action;
class Touch;

// What the drawing code keeps of a frozen node's picture (see
// Node::setDrawingFrozen); the scene graph only holds it.
class FrozenPicture {
public:
    virtual ~FrozenPicture() = default;
};

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static RefPtr<Node> create();

    Node();
    ~Node() override;

    // Derived classes extend init and call the base first.
    virtual bool init() { return true; }

    // [SECTION] Transform
    void setPosition(Vec2 position) { position_ = position; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    Vec2 getPosition() const { return position_; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    // In fractions of the content size: (0, 0) bottom left, (1, 1) top right.
    void setAnchorPoint(Vec2 anchor) { anchorPoint_ = anchor; }
    Vec2 getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const;
    // When set, the position places the bottom-left corner while scale and
    // rotation still turn about the anchor (scenes and layers).
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchorPointForPosition_ = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }

    virtual void setContentSize(Size size) { contentSize_ = size; }
    // Virtual so that a node whose size follows from its content (a text)
    // can work it out only when asked.
    virtual Size getContentSize() const { return contentSize_; }

    void setScale(float scale) { scaleX_ = scaleY_ = scale; }
    void setScale(float scaleX, float scaleY) { scaleX_ = scaleX; scaleY_ = scaleY; }
    void setScaleX(float scale) { scaleX_ = scale; }
    void setScaleY(float scale) { scaleY_ = scale; }
    // The x scale; meant for nodes scaled evenly.
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    // Degrees, clockwise.
    void setRotation(float degrees) { rotation_ = degrees; }
    float getRotation() const { return rotation_; }

    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    // As above, with node points measured from the anchor point.
    Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const;
    Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    // The content rectangle in the parent's coordinates.
    Rect getBoundingBox() const;

    // [SECTION] Look
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }

    void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    std::uint8_t getOpacity() const { return opacity_; }
    // Own opacity times the parent's displayed opacity when the parent
    // cascades its opacity.
    std::uint8_t getDisplayedOpacity() const;
    void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }

    void setColor(Color3B color) { color_ = color; }
    Color3B getColor() const { return color_; }
    Color3B getDisplayedColor() const;
    void setCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }

    // While frozen, the node and everything below it are drawn as they were
    // drawn when it was frozen, though they go on updating: a room under a
    // page that covers it stands still in the picture while its rules go on.
    // Unfrozen, it shows itself as it is again.
    void setDrawingFrozen(bool frozen) {
        frozen_ = frozen;
        if (!frozen) frozenPicture_.reset();
    }
    bool isDrawingFrozen() const { return frozen_; }
    FrozenPicture* getFrozenPicture() const { return frozenPicture_.get(); }
    void setFrozenPicture(std::unique_ptr<FrozenPicture> picture) { frozenPicture_ = std::move(picture); }

    // [SECTION] Identity and order
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getName() const { return name_; }

    // A changed z-order puts the node last among the siblings of that
    // z-order; the same z-order again leaves it where it is.
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }

    // [SECTION] Children
    void addChild(const RefPtr<Node>& child);
    void addChild(const RefPtr<Node>& child, int localZOrder);
    void addChild(const RefPtr<Node>& child, int localZOrder, int tag);
    void addChild(const RefPtr<Node>& child, int localZOrder, std::string name);

    // Cleanup stops the child's actions, timers and listeners (and those of
    // its descendants); without it they resume if the child is added again.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(std::string_view name, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);

    Node* getParent() const { return parent_; }
    // Counts every change of any node's children or their order (added,
    // removed, a new z-order): what was worked out from the drawing order
    // stays valid while it stands still.
    static std::uint64_t graphRevision();
    // In drawing order.
    const std::vector<RefPtr<Node>>& getChildren() const;
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;
    // "name": a child; "a/b": a path of children; "//name": the shallowest
    // descendant of that name anywhere below (siblings in drawing order).
    Node* find(std::string_view path) const;

    // [SECTION] Life in the scene
    // Derived classes extend these and call the base first.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    // Stops actions, timers and listeners of this node and its descendants.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // [SECTION] Timers and update
    // `repeat` more runs after the first (kRepeatForever for no end); the
    // first run comes after `delay`, the next ones every `interval` (0: every
    // frame). Scheduling a key again replaces that timer.
    void schedule(SchedulerCallback callback, float interval, unsigned repeat, float delay, const std::string& key);
    void schedule(SchedulerCallback callback, float interval, const std::string& key);
    void schedule(SchedulerCallback callback, const std::string& key);
    void scheduleOnce(SchedulerCallback callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    // Timers only; the per-frame update stays.
    void unscheduleAllCallbacks();

    // Calls update(dt) every frame; lower priorities run first.
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);

    // Pauses timers, update, actions and touch listeners of this node only.
    // Leaving the scene pauses a node and entering it resumes it.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    // [SECTION] Actions
    // Returns the action, or nullptr when it was refused (already running).
    Action* runAction(const RefPtr<Action>& action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

private:
    void insertChild(const RefPtr<Node>& child, int localZOrder);
    void detachChild(Node* child, bool cleanup);
    void sortChildren() const;
    std::vector<RefPtr<Node>> childrenSnapshot() const { return getChildren(); }

    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    bool ignoreAnchorPointForPosition_ = false;

    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    Color3B color_;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    bool frozen_ = false;
    std::unique_ptr<FrozenPicture> frozenPicture_;

    int tag_ = kInvalidTag;
    std::string name_;
    int localZOrder_ = 0;
    std::uint64_t orderOfArrival_ = 0;

    Node* parent_ = nullptr;
    mutable std::vector<RefPtr<Node>> children_;
    mutable bool childrenSorted_ = true;

    bool running_ = false;
    bool paused_ = true;
    bool transitionFinished_ = false;
};

} // namespace engine
