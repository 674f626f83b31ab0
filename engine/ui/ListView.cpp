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
    if (!item) return;
    if (item->getParent() != nullptr) item->removeFromParentAndCleanup(false);
    getInnerContainer()->addChild(item);
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(std::min(index, items_.size())), item.get());
    doLayout();
}

void ListView::removeItem(std::size_t index) {
    if (index >= items_.size()) return;
    Widget* item = items_[index];
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    item->removeFromParent();
    doLayout();
}

void ListView::removeAllItems() {
    for (Widget* item : items_) item->removeFromParent();
    items_.clear();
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
    const Size view = getContentSize();
    float total = 0;
    laidOutSizes_.clear();
    for (const Widget* item : items_) {
        const Size s = item->getBoundingBox().size;
        total += vertical ? s.height : s.width;
        laidOutSizes_.push_back(item->getContentSize());
    }
    if (items_.size() > 1) total += margin_ * static_cast<float>(items_.size() - 1);
    const Size inner = vertical ? Size{view.width, std::max(total, view.height)} : Size{std::max(total, view.width), view.height};
    setInnerContainerSize(inner);

    auto across = [&](float room, float length) {
        if (gravity_ == ListGravity::Center) return (room - length) / 2;
        const bool towardsEnd = gravity_ == ListGravity::End;
        // Vertical lists: Start is the left. Horizontal lists: Start is the top.
        return vertical ? (towardsEnd ? room - length : 0) : (towardsEnd ? 0 : room - length);
    };
    float cursor = vertical ? inner.height : 0;
    for (Widget* item : items_) {
        const Rect box = item->getBoundingBox();
        const Vec2 toOrigin = item->getPosition() - box.origin;  // from the box's corner to the position
        Vec2 corner;
        if (vertical) {
            cursor -= box.size.height;
            corner = {across(inner.width, box.size.width), cursor};
            cursor -= margin_;
        } else {
            corner = {cursor, across(inner.height, box.size.height)};
            cursor += box.size.width + margin_;
        }
        item->setPosition(corner + toOrigin);
    }
}

void ListView::update(float dt) {
    if (sizesChanged()) doLayout();
    ScrollView::update(dt);
}

} // namespace engine
