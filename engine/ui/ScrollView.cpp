/*
 * Keeps one scroll offset and moves it by drag, wheel, key step or timed glide. Touches come
 * either to the view itself or, through interceptTouch, from a descendant widget; both feed
 * beginDrag, dragTo and endDrag. Wheel, keys and scrollToShow go through scrollToOffset, and
 * update then advances the glide frame by frame. Offset changes made while scrolling pass through
 * setScrollOffset, which clamps and then calls positionContent, where a subclass places its items.
 * A drag cancels a running glide, and while it lasts the wheel, keys and scrollToShow are refused.
 */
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

// Touch must be on here because a panel starts without it: wouldTakeTouchAt would refuse every
// touch, and the wheel and key searches would pass the view over.
ScrollView::ScrollView() {
    setTouchEnabled(true);
    setClippingEnabled(true);
}

// items_ holds plain pointers while the child list keeps the widgets alive, so both must change
// together. The old parent is left without cleanup because the widget lives on here.
void ScrollView::insertScrolledItem(const RefPtr<Widget>& item, std::size_t index) {
    if (!item) return;
    if (item->getParent() != nullptr) item->removeFromParentAndCleanup(false);
    addChild(item);
    // An index past the end appends.
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(std::min(index, items_.size())), item.get());
}

void ScrollView::removeScrolledItem(std::size_t index) {
    if (index >= items_.size()) return;
    Widget* item = items_[index];
    // The entry goes first, since removeFromParent may free the widget and leave a dangling
    // pointer in items_.
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    item->removeFromParent();
}

void ScrollView::removeAllScrolledItems() {
    for (Widget* item : items_) item->removeFromParent();
    items_.clear();
}

// The offset is measured along one axis, so it means nothing after a change of direction and
// starts again at 0.
void ScrollView::setDirection(ScrollDirection direction) {
    direction_ = direction;
    setScrollOffset(0);
}

void ScrollView::setContentSize(Size size) {
    Panel::setContentSize(size);
    onViewResized();
}

void ScrollView::onViewResized() {
    setInnerContainerSize(innerSize_);
    positionContent();
}

// Changes the size and clamps the offset but places nothing; the caller must follow with
// positionContent.
void ScrollView::setInnerContainerSize(Size size) {
    const Size view = getContentSize();
    innerSize_ = {std::max(size.width, view.width), std::max(size.height, view.height)};
    offset_ = clampOffset(offset_);
}

float ScrollView::getMaxScrollOffset() const {
    return std::max(0.0f, axisLength(innerSize_) - axisLength(getContentSize()));
}

float ScrollView::getScrollOffset() const { return offset_; }

void ScrollView::setScrollOffset(float offset) {
    // Only a drag with bounce may leave the offset outside 0 to the maximum; any other caller is
    // clamped.
    offset_ = bounce_ && dragging_ ? offset : clampOffset(offset);
    positionContent();
}

float ScrollView::clampOffset(float offset) const { return std::clamp(offset, 0.0f, getMaxScrollOffset()); }

float ScrollView::restingOffset(float offset) const {
    if (restingStep_ <= 0) return clampOffset(offset);
    // The last whole step that still fits. With a step of 30 and a maximum of 100 that is 90, so
    // an offset of 100 rests at 90. The 0.001 keeps a maximum that is an exact multiple from
    // losing its last step to float rounding.
    const float lastRest = std::floor(getMaxScrollOffset() / restingStep_ + 0.001f) * restingStep_;
    return std::clamp(std::round(offset / restingStep_) * restingStep_, 0.0f, lastRest);
}

// A new glide replaces the one under way, starting from where the content is now. With 0 seconds
// the update call below finishes it at once, so onAutoScrollFinished runs before this returns.
void ScrollView::scrollToOffset(float offset, float seconds) {
    autoFrom_ = getScrollOffset();
    autoTo_ = clampOffset(offset);
    autoTime_ = std::max(seconds, 0.0f);
    autoElapsed_ = 0;
    autoScrolling_ = true;
    if (autoTime_ == 0) update(0);
}

bool ScrollView::scrollByWheel(float notches) {
    if (dragging_) return false;
    // Counts from the goal of a running glide, not from the current offset, so quick notches
    // aren't lost: two notches of -1 from offset 0 aim at 90 and then 180, if the content is that
    // long.
    const float from = autoScrolling_ ? autoTo_ : getScrollOffset();
    scrollToOffset(restingOffset(from - notches * kWheelStep), kWheelGlideSeconds);
    return true;
}

bool ScrollView::scrollBySteps(int steps) {
    if (dragging_) return false;
    const float from = autoScrolling_ ? autoTo_ : getScrollOffset();
    // A view 400 points long moves 300 a step, which keeps a quarter of the old content in sight.
    const float step = kKeyStepShare * axisLength(getContentSize());
    scrollToOffset(restingOffset(from + static_cast<float>(steps) * step), kWheelGlideSeconds);
    return true;
}

float ScrollView::offsetChangeToShow(const Rect& worldBox) const {
    const Vec2 low = convertToNodeSpace(worldBox.origin);
    const Vec2 high = convertToNodeSpace({worldBox.getMaxX(), worldBox.getMaxY()});
    // Where the box will be once the glide under way ends: the offset
    // grows as the content moves up, or to the left.
    const float ahead = (autoScrolling_ ? autoTo_ : getScrollOffset()) - getScrollOffset();
    const Size view = getContentSize();
    if (direction_ == ScrollDirection::Vertical) {
        // In a view 300 high, a box whose bottom is at -40 needs a change of 40. If a glide still
        // has 50 to go, the bottom will end at 10 and no change is needed.
        const float bottom = std::min(low.y, high.y) + ahead, top = std::max(low.y, high.y) + ahead;
        // The top is tested first, so a box sticking out at both ends gets its top shown.
        if (top > view.height) return view.height - top;
        if (bottom < 0) return -bottom;
        return 0;
    }
    const float left = std::min(low.x, high.x) - ahead, right = std::max(low.x, high.x) - ahead;
    if (right > view.width) return right - view.width;
    if (left < 0) return left;
    return 0;
}

bool ScrollView::scrollToShow(const Rect& worldBox, float seconds) {
    if (dragging_) return false;
    const float change = offsetChangeToShow(worldBox);
    if (change == 0) return false;
    const float from = autoScrolling_ ? autoTo_ : getScrollOffset();
    scrollToOffset(from + change, seconds);
    return true;
}

void ScrollView::onEnter() {
    Panel::onEnter();
    // Glides advance only in update, so without this a timed scroll would never move.
    scheduleUpdate();
}

void ScrollView::update(float dt) {
    if (!autoScrolling_) return;
    autoElapsed_ += dt;
    const float t = autoTime_ > 0 ? std::min(1.0f, autoElapsed_ / autoTime_) : 1.0f;
    // Fast at first, slowing towards the goal: halfway through the time, three quarters of the way
    // is done.
    const float eased = 1 - (1 - t) * (1 - t);  // ease out
    setScrollOffset(autoFrom_ + (autoTo_ - autoFrom_) * eased);
    if (t >= 1) {
        // Cleared before the hook, so that a hook which starts another glide doesn't have it
        // switched off again.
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
        // The glide stops only once the finger has really dragged; a mere tap lets it run on. Left
        // running, update would pull the content away from the finger.
        autoScrolling_ = false;
    }
    // dragLast_ stays at the start point until the threshold is passed, so the first step includes
    // the distance moved so far and the content catches up with the finger.
    const Vec2 step = location - dragLast_;
    dragLast_ = location;
    // Dragging up shows what is further down: the offset grows.
    float delta = direction_ == ScrollDirection::Vertical ? step.y : -step.x;
    const float offset = getScrollOffset();
    if (offset < 0 || offset > getMaxScrollOffset()) delta *= kOverPullRate;
    setScrollOffset(offset + delta);
}

void ScrollView::endDrag() {
    // Remembered because dragging_ must be cleared before the hook runs, or setScrollOffset would
    // still allow offsets past the ends. A tap never reaches the hook.
    const bool wasDragging = dragging_;
    tracking_ = false;
    dragging_ = false;
    if (wasDragging) onDragReleased();
}

void ScrollView::onDragReleased() {
    const float offset = getScrollOffset();
    if (offset != restingOffset(offset)) scrollToOffset(restingOffset(offset), kSpringBackSeconds);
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
    // The drag ends first, so a touch callback on the view already finds isDragging false.
    endDrag();
    Panel::handleTouchEnded(touch);
}

void ScrollView::handleTouchCancelled(Touch* touch) {
    endDrag();
    Panel::handleTouchCancelled(touch);
}

} // namespace engine
