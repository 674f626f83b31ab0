#include "ui/ListMenuLayer.h"

#include "common/Common.h"
#include "util/ButtonAnimation.h"
#include "util/LayoutNodes.h"
#include "util/TouchCover.h"

#include "engine/ui/ListView.h"
#include "engine/ui/Widget.h"

// [SECTION] Building

bool ListMenuLayer::openList(const std::string& layerName, const std::string& itemName) {
    layerFile_ = Common::getLayoutDirLanguage(layerName);
    itemFile_ = Common::getLayoutDirLanguage(itemName);
    listView_ = menus::addMenuLayout(*this, layerFile_, baseNode_);
    if (listView_ == nullptr) return false;
    // The room beneath the panel takes no touch through it.
    if (auto* panel = util::findLayoutNode<engine::Node>(baseNode_, "panel", layerFile_)) util::takeTouchesOn(*panel);
    return true;
}

engine::RefPtr<engine::Widget> ListMenuLayer::newEntry() const { return menus::loadListEntry(itemFile_); }

void ListMenuLayer::addEntry(const engine::RefPtr<engine::Widget>& entry) { listView_->pushBackCustomItem(entry); }

bool ListMenuLayer::finishList() {
    if (!dataPanelSwitch_.bind(baseNode_, layerFile_, buttons_)) return false;
    util::setRecursiveButtonAnimation(baseNode_);
    return true;
}
