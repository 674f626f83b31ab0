#include "engine/ui/ScrollView.h"

#include "engine/core/Touch.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kSpringBackSeconds = 0.2f;
// Past an end, the content follows the finger at this rate.
constexpr float kOverPullRate = 0.5f;
} // namespace

ScrollView::ScrollView() : inner_(Node::create()) {
    setTouchEnabled(true);
    setClippingEnabled(true);
    addChild(inner_);
}

void ScrollView::setDirection(ScrollDirection direction) {
    direction_ = direction;
    setScrollOffset(0);
}

void ScrollView::setContentSize(Size size) {
    Panel::setContentSize(size);
    if (inner_) setInnerContainerSize(inner_->getContentSize());
}

void ScrollView::setInnerContainerSize(Size size) {
    const Size view = getContentSize();
    const float offset = getScrollOffset();
    inner_->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    setScrollOffset(offset);
}

float ScrollView::getMaxScrollOffset() const {
    return std::max(0.0f, axisLength(inner_->getContentSize()) - axisLength(getContentSize()));
}

// Vertical: offset 0 shows the top of the content (inner y = view - inner).
float ScrollView::getScrollOffset() const {
    if (direction_ == ScrollDirection::Vertical) {
        return inner_->getPositionY() - (getContentSize().height - inner_->getContentSize().height);
    }
    return -inner_->getPositionX();
}

void ScrollView::setScrollOffset(float offset) {
    if (!bounce_ || !dragging_) offset = clampOffset(offset);
    if (direction_ == ScrollDirection::Vertical) {
        inner_->setPosition(0, getContentSize().height - inner_->getContentSize().height + offset);
    } else {
        inner_->setPosition(-offset, 0);
    }
}

float ScrollView::clampOffset(float offset) const { return std::clamp(offset, 0.0f, getMaxScrollOffset()); }

void ScrollView::scrollToOffset(float offset, float seconds) {
    autoFrom_ = getScrollOffset();
    autoTo_ = clampOffset(offset);
    autoTime_ = std::max(seconds, 0.0f);
    autoElapsed_ = 0;
    autoScrolling_ = true;
    if (autoTime_ == 0) update(0);
}

void ScrollView::onEnter() {
    Panel::onEnter();
    scheduleUpdate();
}

void ScrollView::update(float dt) {
    if (!autoScrolling_) return;
    autoElapsed_ += dt;
    const float t = autoTime_ > 0 ? std::min(1.0f, autoElapsed_ / autoTime_) : 1.0f;
    const float eased = 1 - (1 - t) * (1 - t);  // ease out
    setScrollOffset(autoFrom_ + (autoTo_ - autoFrom_) * eased);
    if (t >= 1) {
        autoScrolling_ = false;
        onAutoScrollFinished();
    }
}

void ScrollView::beginDrag(Vec2 location) {
    tracking_ = true;
    dragging_ = false;
    dragStart_ = dragLast_ = location;
}

void ScrollView::dragTo(Vec2 location) {
    if (!tracking_) return;
    const Vec2 moved = location - dragStart_;
    if (!dragging_ && std::fabs(direction_ == ScrollDirection::Vertical ? moved.y : moved.x) < kDragStartDistance) {
        return;
    }
    if (!dragging_) {
        dragging_ = true;
        autoScrolling_ = false;
    }
    const Vec2 step = location - dragLast_;
    dragLast_ = location;
    // Dragging up shows what is further down: the offset grows.
    float delta = direction_ == ScrollDirection::Vertical ? step.y : -step.x;
    const float offset = getScrollOffset();
    if (offset < 0 || offset > getMaxScrollOffset()) delta *= kOverPullRate;
    setScrollOffset(offset + delta);
}

void ScrollView::endDrag() {
    const bool wasDragging = dragging_;
    tracking_ = false;
    dragging_ = false;
    if (wasDragging) onDragReleased();
}

void ScrollView::onDragReleased() {
    const float offset = getScrollOffset();
    if (offset != clampOffset(offset)) scrollToOffset(offset, kSpringBackSeconds);
}

void ScrollView::interceptTouch(TouchEventType type, Widget*, Touch* touch) {
    switch (type) {
    case TouchEventType::Began: beginDrag(touch->getLocation()); break;
    case TouchEventType::Moved: dragTo(touch->getLocation()); break;
    case TouchEventType::Ended:
    case TouchEventType::Canceled: endDrag(); break;
    }
}

bool ScrollView::handleTouchBegan(Touch* touch) {
    if (!Panel::handleTouchBegan(touch)) return false;
    beginDrag(touch->getLocation());
    return true;
}

void ScrollView::handleTouchMoved(Touch* touch) {
    dragTo(touch->getLocation());
    Panel::handleTouchMoved(touch);
}

void ScrollView::handleTouchEnded(Touch* touch) {
    endDrag();
    Panel::handleTouchEnded(touch);
}

void ScrollView::handleTouchCancelled(Touch* touch) {
    endDrag();
    Panel::handleTouchCancelled(touch);
}

} // namespace engine
