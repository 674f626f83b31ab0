/*
 * Supplies the shared building steps of a list menu and ties its touches to one checker and one
 * enabled flag. openList() must come first: it stores the entry layout's name for newEntry() and
 * finds the list that addEntry() fills and the base node that finishList() works on.
 */
#include "ui/ListMenuLayer.h"

#include "common/Common.h"
#include "util/ButtonAnimation.h"
#include "util/ButtonRouting.h"

#include "engine/ui/ListView.h"
#include "engine/ui/Widget.h"

// [SECTION] Building

bool ListMenuLayer::openList(const std::string& layerName, const std::string& itemName) {
    layerFile_ = Common::getLayoutDirLanguage(layerName);
    itemFile_ = Common::getLayoutDirLanguage(itemName);
    listView_ = menus::addMenuLayout(*this, layerFile_, baseNode_);
    return listView_ != nullptr;
}

engine::RefPtr<engine::Widget> ListMenuLayer::newEntry() const { return menus::loadListEntry(itemFile_); }

void ListMenuLayer::routeButton(engine::Widget* button, int index, std::function<void(int)> onTap) {
    button->setTag(index);
    // The flag is read through the lambda at the time of the touch, so setEnableButton() also
    // governs buttons routed long before.
    util::routeButton(
        buttonChecker_, button, [button, onTap = std::move(onTap)] { onTap(button->getTag()); },
        [this] { return buttonsEnabled_; });
}

void ListMenuLayer::routeTouchArea(engine::Widget* area, int index, std::function<void(int)> onTap) {
    area->setTag(index);
    util::routeTouchArea(
        buttonChecker_, area, [area, onTap = std::move(onTap)] { onTap(area->getTag()); },
        [this] { return buttonsEnabled_; });
}

void ListMenuLayer::addEntry(const engine::RefPtr<engine::Widget>& entry) { listView_->pushBackCustomItem(entry); }

bool ListMenuLayer::finishList() {
    if (!dataPanelSwitch_.bind(baseNode_, layerFile_, buttonChecker_, [this] { return buttonsEnabled_; })) return false;
    util::setRecursiveButtonAnimation(baseNode_);
    return true;
}
