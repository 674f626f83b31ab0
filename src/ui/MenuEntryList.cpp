/*
 * Builds a menu in steps that must keep their order: open sets the base node and the list view,
 * entries are then made, routed and added, and finish wires the switch and the button animation.
 * add uses the list view unchecked, so it may run only after open has succeeded.
 */
#include "ui/MenuEntryList.h"

#include "common/Common.h"
#include "util/ButtonAnimation.h"

#include "engine/ui/ListView.h"
#include "engine/ui/Widget.h"

bool MenuEntryList::open(engine::Node& layer, const std::string& layerName, const std::string& itemName) {
    layerFile_ = Common::getLayoutDirLanguage(layerName);
    itemFile_ = Common::getLayoutDirLanguage(itemName);
    listView_ = menus::addMenuLayout(layer, layerFile_, baseNode_);
    return listView_ != nullptr;
}

// [SECTION] One entry

engine::RefPtr<engine::Widget> MenuEntryList::newEntry() const { return menus::loadListEntry(itemFile_); }

void MenuEntryList::routeTouches(engine::Widget* widget, int index, std::function<void(int)> onTap) {
    widget->setTag(index);
    // The lambda reads the flag through `this`, so a later setButtonsEnabled counts without
    // routing again, and the MenuEntryList has to outlive the widget's listener.
    menus::routeRelease(widget, buttonChecker_, [this] { return buttonsEnabled_; },
                        [onTap = std::move(onTap)](engine::Widget* sender) { onTap(sender->getTag()); });
}

void MenuEntryList::routeButton(engine::Widget* button, int index, std::function<void(int)> onTap) {
    routeTouches(button, index, std::move(onTap));
    buttonChecker_.regist(button);
}

void MenuEntryList::add(const engine::RefPtr<engine::Widget>& entry) { listView_->pushBackCustomItem(entry); }

// [SECTION] The whole menu

bool MenuEntryList::finish() {
    if (!dataPanelSwitch_.bind(baseNode_, layerFile_, buttonChecker_, [this] { return buttonsEnabled_; })) return false;
    util::setRecursiveButtonAnimation(baseNode_);
    return true;
}
