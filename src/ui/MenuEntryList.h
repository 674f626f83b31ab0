#pragma once
// The list the cat and goods menus are made of: the menu layout with its
// list view and data-panel switch, and one entry per parameter record, each
// a fresh copy of the entry layout. Every touch of the menu goes through one
// button checker and acts only on its release while the main UI has the
// menu's buttons enabled, so a menu keeps only what its entries show and do.

#include "ui/DataPanelSwitch.h"
#include "ui/MenuWidgets.h"

#include "util/MultipleButtonsChecker.h"

#include "engine/core/RefPtr.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class ListView;
class Node;
class Widget;
}

class MenuEntryList {
public:
    MenuEntryList() = default;
    MenuEntryList(const MenuEntryList&) = delete;
    MenuEntryList& operator=(const MenuEntryList&) = delete;

    // Loads the menu layout `layerName` (in the language's layout folder)
    // onto `layer` and finds its "listview"; entries will be copies of the
    // layout `itemName`. False (logged) when the layout or the list is missing.
    bool open(engine::Node& layer, const std::string& layerName, const std::string& itemName);

    // [SECTION] One entry
    // A fresh entry, not yet in the list; null (logged) when the entry
    // layout or its "base_node" is bad.
    engine::RefPtr<engine::Widget> newEntry() const;
    // Finds the child `name` of `entry` and appends it to `list`, as
    // menus::appendChild does for the entry layout.
    template <class T>
    bool appendChild(std::vector<engine::RefPtr<T>>& list, engine::Node* entry, const std::string& name) const {
        return menus::appendChild(list, entry, name, itemFile_);
    }
    // Tags `widget` with `index` and runs `onTap(tag)` on a release the
    // checker accepts while the buttons are enabled.
    void routeTouches(engine::Widget* widget, int index, std::function<void(int)> onTap);
    // As routeTouches, and registered with the checker: while it is held no
    // other button of the menu can be pressed.
    void routeButton(engine::Widget* button, int index, std::function<void(int)> onTap);
    void add(const engine::RefPtr<engine::Widget>& entry);

    // [SECTION] The whole menu
    // Once the entries are in: routes the data-panel switch and gives every
    // button of the layout the pressed look. False (logged) when a switch
    // button is missing.
    bool finish();
    // Every frame: the switch shows the button of the current choice.
    void updateDataPanelSwitch() { dataPanelSwitch_.update(); }

    void setButtonsEnabled(bool enabled) { buttonsEnabled_ = enabled; }
    engine::Node* getBaseNode() const { return baseNode_; }
    engine::ListView* getListView() const { return listView_; }
    const DataPanelSwitch& getDataPanelSwitch() const { return dataPanelSwitch_; }

private:
    util::MultipleButtonsChecker buttonChecker_;
    DataPanelSwitch dataPanelSwitch_;
    bool buttonsEnabled_ = false;
    engine::Node* baseNode_ = nullptr;
    engine::ListView* listView_ = nullptr;
    std::string layerFile_;
    std::string itemFile_;
};
