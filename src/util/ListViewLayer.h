#pragma once
// A centred, scrollable list of text buttons (the debug boot menu). Items and
// settings given before the layer first enters the scene take effect; the
// rows are built once, on that first entry.

#include "engine/base/Color.h"
#include "engine/core/Layer.h"
#include "engine/ui/ListView.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
}

namespace util {

class ListViewLayer : public engine::Layer {
public:
    struct ListItem {
        std::string title;
        std::function<void()> action;
    };

    static engine::RefPtr<ListViewLayer> create();

    bool init() override;
    void onEnter() override;

    void addListItem(const ListItem& item) { items_.push_back(item); }
    void setListViewSize(engine::Size size) { listViewSize_ = size; }
    void setListViewBGColor(engine::Color4B color) { backgroundColor_ = color; }
    void setButtonSize(engine::Size size) { buttonSize_ = size; }
    void setFontName(const std::string& name) { fontName_ = name; }
    void setFontSize(int size) { fontSize_ = size; }

    // The row's button once built; null for an index past the items.
    engine::Button* getButton(std::size_t index) const;
    // Runs the action of the item the sender is tagged with, on ended only.
    void buttonTouchEvent(engine::Widget* sender, engine::TouchEventType type);

private:
    void build();

    std::vector<ListItem> items_;
    engine::RefPtr<engine::ListView> listView_;
    bool built_ = false;
    engine::Size listViewSize_{680, 500};
    engine::Color4B backgroundColor_{255, 255, 255, 196};
    engine::Size buttonSize_{560, 64};
    std::string fontName_;
    int fontSize_ = 0;
};

} // namespace util
