#include "ui/ListMenuLayer.h"

#include "common/Common.h"
#include "util/ButtonAnimation.h"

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

void ListMenuLayer::addEntry(const engine::RefPtr<engine::Widget>& entry) { listView_->pushBackCustomItem(entry); }

bool ListMenuLayer::finishList() {
    if (!dataPanelSwitch_.bind(baseNode_, layerFile_, buttons_)) return false;
    util::setRecursiveButtonAnimation(baseNode_);
    return true;
}
