/*
 * Builds a centred panel with a vertical list of buttons, one row per stored item, and runs an
 * item's action when its button is released. The item's index ties the two together: it is written
 * into the button as its tag while building and read back in the touch handler. Building waits for
 * the first entry into the scene so that items and settings can be given after create().
 */
#include "util/ListViewLayer.h"

#include "common/Common.h"

#include "engine/core/Director.h"
#include "engine/render/LayerColor.h"
#include "engine/ui/Button.h"

namespace util {

engine::RefPtr<ListViewLayer> ListViewLayer::create() { return engine::createWithInit<ListViewLayer>(); }

bool ListViewLayer::init() {
    if (!Layer::init()) return false;
    // The font defaults are set here rather than in build(), so a font chosen after create()
    // replaces them.
    fontName_ = Common::getDefaultFontPath();
    fontSize_ = Common::getDefaultFontSizeMiddle();
    return true;
}

void ListViewLayer::onEnter() {
    Layer::onEnter();
    // A layer can enter the scene more than once; without the flag each entry would add another
    // panel and list.
    if (!built_) build();
}

void ListViewLayer::build() {
    const auto& director = engine::Director::instance();
    const auto size = director.getVisibleSize();
    const auto origin = director.getVisibleOrigin();
    // Half of the leftover space goes on each side: a visible area of 960 by 640 at origin (0, 0)
    // with a list of 680 by 500 gives (140, 70).
    const engine::Vec2 position{origin.x + (size.width - listViewSize_.width) / 2,
                                origin.y + (size.height - listViewSize_.height) / 2};

    auto background = engine::LayerColor::create(backgroundColor_, listViewSize_.width, listViewSize_.height);
    background->setPosition(position);
    addChild(background);

    listView_ = engine::ListView::create();
    listView_->setDirection(engine::ScrollDirection::Vertical);
    listView_->setBounceEnabled(true);
    listView_->setGravity(engine::ListGravity::Center);
    listView_->setItemsMargin(6);
    listView_->setContentSize(listViewSize_);
    listView_->setPosition(position);
    addChild(listView_);

    auto model = engine::Button::create("system/button_normal.png", "system/button_pressed.png",
                                        "system/button_disabled.png");
    // The rows are made from this model, so its size and stretching have to be set before the loop
    // below.
    if (model) {
        model->setScale9Enabled(true);
        model->setContentSize(buttonSize_);
        listView_->setItemModel(model);
    }
    for (std::size_t i = 0; i < items_.size(); ++i) {
        auto* button = dynamic_cast<engine::Button*>(listView_->pushBackDefaultItem());
        if (!button) break; // no model: the pictures are missing (logged)
        button->setTitleFontName(fontName_);
        button->setTitleFontSize(fontSize_);
        button->setTitleText(items_[i].title);
        // The tag is an index into items_, so the order of items_ must not change once the rows
        // exist.
        button->setTag(static_cast<int>(i));
        button->addTouchEventListener(
            [this](engine::Widget* sender, engine::TouchEventType type) { buttonTouchEvent(sender, type); });
    }
    // Set even when the loop stopped early, so missing pictures are not tried again on the next
    // entry.
    built_ = true;
}

engine::Button* ListViewLayer::getButton(std::size_t index) const {
    if (!listView_ || index >= items_.size()) return nullptr;
    return dynamic_cast<engine::Button*>(listView_->getItem(index));
}

void ListViewLayer::buttonTouchEvent(engine::Widget* sender, engine::TouchEventType type) {
    if (type != engine::TouchEventType::Ended || !sender) return;
    const int index = sender->getTag();
    // Guards the lookup against a sender whose tag is not a row index, since this method is public
    // and takes any widget.
    if (index < 0 || static_cast<std::size_t>(index) >= items_.size()) return;
    if (items_[index].action) items_[index].action();
}

} // namespace util
