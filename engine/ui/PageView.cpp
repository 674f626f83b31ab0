/*
 * Lays pages out side by side, each as wide as the view, and turns them whole. Steps, wheel
 * notches, scrollToShow and a released drag all end in scrollToPage, which records the goal in
 * target_ and starts the scroll. current_ catches up with target_ only when that scroll finishes,
 * so the two differ while a turn is under way.
 */
#include "engine/ui/PageView.h"

#include "engine/core/FadeIn.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kTurnFadeTag = 0x7a6e;

} // namespace

RefPtr<PageView> PageView::create() { return makeRef<PageView>(); }

PageView::PageView() { setDirection(ScrollDirection::Horizontal); }

void PageView::addPage(const RefPtr<Widget>& page) { insertPage(page, items_.size()); }

void PageView::insertPage(const RefPtr<Widget>& page, std::size_t index) {
    insertScrolledItem(page, index);
    layoutPages();
}

void PageView::removePageAtIndex(std::size_t index) {
    removeScrolledItem(index);
    // Removing the last of three pages while it is current (index 2) makes index 1 current.
    if (current_ >= items_.size() && current_ > 0) current_ = items_.size() - 1;
    layoutPages();
}

void PageView::removeAllPages() {
    removeAllScrolledItems();
    current_ = 0;
    layoutPages();
}

void PageView::layoutPages() {
    const Size view = getContentSize();
    setInnerContainerSize({view.width * static_cast<float>(std::max<std::size_t>(items_.size(), 1)), view.height});
    setScrollOffset(pageOffset(current_));
}

// Page i lies i widths to the right of the first; the offset slides them all.
void PageView::positionContent() {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Widget* page = items_[i];
        const Rect box = page->getBoundingBox();
        // Subtracting the box's origin puts the page's lower left corner at the offset, whatever
        // its anchor point.
        page->setPosition(page->getPosition() - box.origin + Vec2{pageOffset(i) - getScrollOffset(), 0});
    }
}

void PageView::scrollToPage(std::size_t index) {
    if (items_.empty()) return;
    target_ = std::min(index, items_.size() - 1);
    // The offset jumps at once and the new page fades in; an earlier fade is stopped first, so
    // that two never drive the opacity together.
    if (turnsByFading_ && getScrollOffset() != pageOffset(target_)) {
        // A glide that has nowhere left to go still takes the turn's time.
        stopActionByTag(kTurnFadeTag);
        setScrollOffset(pageOffset(target_));
        setOpacity(0);
        runAction(FadeIn::create(kTurnSeconds))->setTag(kTurnFadeTag);
    }
    scrollToOffset(pageOffset(target_), kTurnSeconds);
}

bool PageView::scrollBySteps(int steps) {
    if (isDragging() || items_.empty()) return false;
    // Counting from target_ during a glide lets two quick steps from page 0 reach page 2. Signed,
    // so a step below 0 clamps instead of wrapping.
    const auto from = static_cast<long long>(isAutoScrolling() ? target_ : current_);
    const long long last = static_cast<long long>(items_.size()) - 1;
    scrollToPage(static_cast<std::size_t>(std::clamp(from + steps, 0LL, last)));
    return true;
}

bool PageView::scrollToShow(const Rect& worldBox, float) {
    if (isDragging()) return false;
    const float change = offsetChangeToShow(worldBox);
    const float width = getContentSize().width;
    if (change == 0 || width <= 0) return false;
    // Whole pages, as many as reach the box.
    const float pages = std::ceil(std::fabs(change) / width - 0.001f);
    // With a width of 400, a change of 500 turns two pages; the 0.001 keeps rounding noise, as in
    // 400.2, from adding a page.
    return scrollBySteps(static_cast<int>(change < 0 ? -pages : pages));
}

bool PageView::scrollByWheel(float notches) {
    if (isDragging() || items_.empty()) return false;
    // Fractions add up: three turns of 0.4 make 1.2, which turns one page and keeps 0.2.
    wheelNotches_ += notches;
    const float whole = std::trunc(wheelNotches_);
    if (whole == 0) return true;
    wheelNotches_ -= whole;
    return scrollBySteps(-static_cast<int>(whole));
}

void PageView::onDragReleased() {
    const float moved = getScrollOffset() - pageOffset(current_);
    const float threshold = threshold_ * getContentSize().width;
    std::size_t next = current_;
    if (moved > threshold && current_ + 1 < items_.size()) ++next;
    if (moved < -threshold && current_ > 0) --next;
    scrollToPage(next);
}

void PageView::onAutoScrollFinished() {
    current_ = target_;
    if (callback_) callback_(this, EventType::Turning);
}

} // namespace engine
