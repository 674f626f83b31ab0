#pragma once
// A scrolling list of widgets, one after another from the top (vertical) or
// the left (horizontal), with a margin between them. Items can be copies of a
// model widget. The list lays its items out again whenever one changes size.

#include "engine/ui/ScrollView.h"

#include <vector>

namespace engine {

enum class ListGravity { Start, Center, End };  // left/centre/right across a vertical list, top/centre/bottom across a horizontal one

class ListView : public ScrollView {
public:
    static RefPtr<ListView> create();

    void setItemModel(RefPtr<Widget> model) { model_ = std::move(model); }
    Widget* getItemModel() const { return model_.get(); }
    // Appends a copy of the model; nothing when there is no model.
    Widget* pushBackDefaultItem();
    void pushBackCustomItem(const RefPtr<Widget>& item);
    void insertCustomItem(const RefPtr<Widget>& item, std::size_t index);
    void removeItem(std::size_t index);
    void removeAllItems();
    const std::vector<Widget*>& getItems() const { return items_; }
    // Null past the end.
    Widget* getItem(std::size_t index) const { return index < items_.size() ? items_[index] : nullptr; }

    void setItemsMargin(float margin);
    float getItemsMargin() const { return margin_; }
    void setGravity(ListGravity gravity);

    void jumpToTop() { setScrollOffset(0); }
    void jumpToBottom() { setScrollOffset(getMaxScrollOffset()); }
    // Places the items now (also done every frame when a size changed).
    void doLayout();

    void update(float dt) override;

private:
    bool sizesChanged() const;

    RefPtr<Widget> model_;
    void positionContent() override;
    void onViewResized() override { doLayout(); }

    std::vector<Size> laidOutSizes_;
    float margin_ = 0;
    ListGravity gravity_ = ListGravity::Center;
};

} // namespace engine
