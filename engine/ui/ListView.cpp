/*
 * Stacks widgets along the scroll axis and derives the scroll range from their total length. A
 * change of items, margin or gravity runs doLayout, which measures the items, hands the total to
 * ScrollView and then calls positionContent to place them. Scrolling calls positionContent alone.
 * A check in update compares the items' sizes with those noted at the last layout, so an item that
 * grows by itself moves its neighbours.
 */
#include "engine/ui/ListView.h"

#include <algorithm>

namespace engine {

RefPtr<ListView> ListView::create() { return makeRef<ListView>(); }

Widget* ListView::pushBackDefaultItem() {
    if (!model_) return nullptr;
    RefPtr<Widget> item = model_->clone();
    pushBackCustomItem(item);
    return item.get();
}

void ListView::pushBackCustomItem(const RefPtr<Widget>& item) { insertCustomItem(item, items_.size()); }

void ListView::insertCustomItem(const RefPtr<Widget>& item, std::size_t index) {
    insertScrolledItem(item, index);
    doLayout();
}

void ListView::removeItem(std::size_t index) {
    removeScrolledItem(index);
    doLayout();
}

void ListView::removeAllItems() {
    removeAllScrolledItems();
    doLayout();
}

void ListView::setItemsMargin(float margin) {
    margin_ = margin;
    doLayout();
}

void ListView::setGravity(ListGravity gravity) {
    gravity_ = gravity;
    doLayout();
}

bool ListView::sizesChanged() const {
    if (laidOutSizes_.size() != items_.size()) return true;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (!(items_[i]->getContentSize() == laidOutSizes_[i])) return true;
    }
    return false;
}

void ListView::doLayout() {
    const bool vertical = getDirection() == ScrollDirection::Vertical;
    float total = 0;
    laidOutSizes_.clear();
    for (const Widget* item : items_) {
        const Size s = item->getBoundingBox().size;
        total += vertical ? s.height : s.width;
        laidOutSizes_.push_back(item->getContentSize());
    }
    // Margins lie only between items: three of 100 with a margin of 10 make 320. The 0 across the
    // axis is raised to the view's own size by the call below.
    if (items_.size() > 1) total += margin_ * static_cast<float>(items_.size() - 1);
    setInnerContainerSize(vertical ? Size{0, total} : Size{total, 0});
    positionContent();
}

// Items follow each other from the top (or left) of the content, which lies
// at the top (left) of the view when the offset is 0.
void ListView::positionContent() {
    const bool vertical = getDirection() == ScrollDirection::Vertical;
    const Size view = getContentSize();
    auto across = [&](float room, float length) {
        if (gravity_ == ListGravity::Center) return (room - length) / 2;
        const bool towardsEnd = gravity_ == ListGravity::End;
        // Vertical lists: Start is the left. Horizontal lists: Start is the top.
        return vertical ? (towardsEnd ? room - length : 0) : (towardsEnd ? 0 : room - length);
    };
    // y grows upwards, so a vertical list starts at the view's top edge and steps down: height
    // 400, offset 50 and a first item of 100 put its lower edge at 350.
    float cursor = vertical ? view.height + getScrollOffset() : -getScrollOffset();
    for (Widget* item : items_) {
        const Rect box = item->getBoundingBox();
        // The distance from the box's lower left corner to the position, so items with different
        // anchors still line up by their edges.
        const Vec2 toPosition = item->getPosition() - box.origin;
        Vec2 corner;
        if (vertical) {
            cursor -= box.size.height;
            corner = {across(view.width, box.size.width), cursor};
            cursor -= margin_;
        } else {
            corner = {cursor, across(view.height, box.size.height)};
            cursor += box.size.width + margin_;
        }
        item->setPosition(corner + toPosition);
    }
}

void ListView::update(float dt) {
    // Layout comes first so that the scroll step is clamped to the new range.
    if (sizesChanged()) doLayout();
    ScrollView::update(dt);
}

} // namespace engine
