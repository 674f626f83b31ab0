#pragma once
// The scrolling base of list and page views: a clipped rectangle whose
// children (the items, kept as direct children so the game finds them by
// name) lie on a content area that a drag moves along one axis. A drag that starts on a
// child widget (a button in a list) scrolls the view too: once it has moved
// a few points the view takes it over and the child's press is cancelled.

#include "engine/ui/Panel.h"

#include <vector>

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
    // With a step, a drag let go and a wheel glide come to rest on a
    // multiple of it (a text's whole lines, never a line cut through); 0, the
    // default, rests anywhere.
    void setRestingStep(float step) { restingStep_ = step > 0 ? step : 0; }
    float getRestingStep() const { return restingStep_; }

    // The size of everything the view scrolls over (at least the view's).
    Size getInnerContainerSize() const { return innerSize_; }
    // How far the content is scrolled: 0 at the start (top or left) growing
    // towards the end.
    float getScrollOffset() const;
    float getMaxScrollOffset() const;
    // Jumps (no animation), clamped to the content.
    void setScrollOffset(float offset);
    // Glides there over `seconds`.
    void scrollToOffset(float offset, float seconds);
    // A mouse wheel over the view: each notch away from the user (positive,
    // as SDL counts) glides kWheelStep points back towards the start (the
    // top, or the left of a sideways view); notches that come quickly add
    // up. False while a finger drags it.
    static constexpr float kWheelStep = 90;
    static constexpr float kWheelGlideSeconds = 0.12f;
    virtual bool scrollByWheel(float notches);
    // An arrow key: glides `steps` times kKeyStepShare of the view's length
    // (negative steps back towards the start). False while a finger drags it.
    static constexpr float kKeyStepShare = 0.75f;
    virtual bool scrollBySteps(int steps);
    // The keyboard focus on an entry out of view: glides just far enough
    // that the world box lies inside the view (a page view turns to its
    // page). False when it is in view already, or while a finger drags.
    virtual bool scrollToShow(const Rect& worldBox, float seconds = kWheelGlideSeconds);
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
    // Subclasses measure their items, set the content size, then place the
    // items (positionContent) for the current offset.
    void setInnerContainerSize(Size size);
    virtual void positionContent() {}
    // The view's own size changed: measure and place again.
    virtual void onViewResized();
    // The scrolled children in order (list items, pages): inserting takes the
    // widget from any parent it had; removing cleans it up.
    void insertScrolledItem(const RefPtr<Widget>& item, std::size_t index);
    void removeScrolledItem(std::size_t index);
    void removeAllScrolledItems();
    std::vector<Widget*> items_;
    // A drag let go (after it moved the view); subclasses decide where the
    // content settles. The default springs back inside the ends.
    virtual void onDragReleased();
    // An automatic scroll arrived.
    virtual void onAutoScrollFinished() {}
    // How far the offset must change for the world box to lie in view once
    // the glide under way has ended; 0 when it will.
    float offsetChangeToShow(const Rect& worldBox) const;

private:
    float axisLength(Size s) const { return direction_ == ScrollDirection::Vertical ? s.height : s.width; }
    float clampOffset(float offset) const;
    // The nearest offset the content may rest at.
    float restingOffset(float offset) const;
    void dragTo(Vec2 location);
    void beginDrag(Vec2 location);
    void endDrag();

    Size innerSize_;
    float offset_ = 0;
    ScrollDirection direction_ = ScrollDirection::Vertical;
    bool bounce_ = false;
    float restingStep_ = 0;
    bool tracking_ = false;
    bool dragging_ = false;
    Vec2 dragStart_;
    Vec2 dragLast_;
    bool autoScrolling_ = false;
    float autoFrom_ = 0, autoTo_ = 0, autoTime_ = 0, autoElapsed_ = 0;
};

} // namespace engine
