#include "engine/ui/PageView.h"

#include <algorithm>

namespace engine {

RefPtr<PageView> PageView::create() { return makeRef<PageView>(); }

PageView::PageView() { setDirection(ScrollDirection::Horizontal); }

void PageView::setContentSize(Size size) {
    ScrollView::setContentSize(size);
    layoutPages();
}

void PageView::addPage(const RefPtr<Widget>& page) { insertPage(page, pages_.size()); }

void PageView::insertPage(const RefPtr<Widget>& page, std::size_t index) {
    if (!page) return;
    if (page->getParent() != nullptr) page->removeFromParentAndCleanup(false);
    getInnerContainer()->addChild(page);
    pages_.insert(pages_.begin() + static_cast<std::ptrdiff_t>(std::min(index, pages_.size())), page.get());
    layoutPages();
}

void PageView::removePageAtIndex(std::size_t index) {
    if (index >= pages_.size()) return;
    Widget* page = pages_[index];
    pages_.erase(pages_.begin() + static_cast<std::ptrdiff_t>(index));
    page->removeFromParent();
    if (current_ >= pages_.size() && current_ > 0) current_ = pages_.size() - 1;
    layoutPages();
}

void PageView::removeAllPages() {
    for (Widget* page : pages_) page->removeFromParent();
    pages_.clear();
    current_ = 0;
    layoutPages();
}

void PageView::layoutPages() {
    const Size view = getContentSize();
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        Widget* page = pages_[i];
        const Rect box = page->getBoundingBox();
        page->setPosition(page->getPosition() - box.origin + Vec2{pageOffset(i), 0});
    }
    setInnerContainerSize({view.width * static_cast<float>(std::max<std::size_t>(pages_.size(), 1)), view.height});
    setScrollOffset(pageOffset(current_));
}

void PageView::scrollToPage(std::size_t index) {
    if (pages_.empty()) return;
    target_ = std::min(index, pages_.size() - 1);
    scrollToOffset(pageOffset(target_), kTurnSeconds);
}

void PageView::onDragReleased() {
    const float moved = getScrollOffset() - pageOffset(current_);
    const float threshold = threshold_ * getContentSize().width;
    std::size_t next = current_;
    if (moved > threshold && current_ + 1 < pages_.size()) ++next;
    if (moved < -threshold && current_ > 0) --next;
    scrollToPage(next);
}

void PageView::onAutoScrollFinished() {
    current_ = target_;
    if (callback_) callback_(this, EventType::Turning);
}

} // namespace engine
