#pragma once
// The scrolling base of list and page views: a clipped rectangle over an
// inner container that a drag moves along one axis. A drag that starts on a
// child widget (a button in a list) scrolls the view too: once it has moved
// a few points the view takes it over and the child's press is cancelled.

#include "engine/ui/Panel.h"

namespace engine {

enum class ScrollDirection { Vertical, Horizontal };

class ScrollView : public Panel {
public:
    // Moves of less than this (points) are still a tap on a child.
    static constexpr float kDragStartDistance = 8;

    ScrollView();

    void setDirection(ScrollDirection direction);
    ScrollDirection getDirection() const { return direction_; }
    // With bounce, a drag may pull past either end and the view springs back.
    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    bool isBounceEnabled() const { return bounce_; }

    Node* getInnerContainer() const { return inner_.get(); }
    Size getInnerContainerSize() const { return inner_->getContentSize(); }
    // How far the content is scrolled: 0 at the start (top or left) growing
    // towards the end.
    float getScrollOffset() const;
    float getMaxScrollOffset() const;
    // Jumps (no animation), clamped to the content.
    void setScrollOffset(float offset);
    // Glides there over `seconds`.
    void scrollToOffset(float offset, float seconds);
    bool isDragging() const { return dragging_; }
    bool isAutoScrolling() const { return autoScrolling_; }

    // A descendant widget's touch phases, so the view can scroll with it.
    void interceptTouch(TouchEventType type, Widget* sender, Touch* touch);

    bool handleTouchBegan(Touch* touch) override;
    void handleTouchMoved(Touch* touch) override;
    void handleTouchEnded(Touch* touch) override;
    void handleTouchCancelled(Touch* touch) override;

    void setContentSize(Size size) override;
    void onEnter() override;
    void update(float dt) override;

protected:
    // The inner container's size changed or the view's did.
    void setInnerContainerSize(Size size);
    // A drag let go (after it moved the view); subclasses decide where the
    // content settles. The default springs back inside the ends.
    virtual void onDragReleased();
    // An automatic scroll arrived.
    virtual void onAutoScrollFinished() {}

private:
    float axisLength(Size s) const { return direction_ == ScrollDirection::Vertical ? s.height : s.width; }
    float clampOffset(float offset) const;
    void dragTo(Vec2 location);
    void beginDrag(Vec2 location);
    void endDrag();

    RefPtr<Node> inner_;
    ScrollDirection direction_ = ScrollDirection::Vertical;
    bool bounce_ = false;
    bool tracking_ = false;
    bool dragging_ = false;
    Vec2 dragStart_;
    Vec2 dragLast_;
    bool autoScrolling_ = false;
    float autoFrom_ = 0, autoTo_ = 0, autoTime_ = 0, autoElapsed_ = 0;
};

} // namespace engine
