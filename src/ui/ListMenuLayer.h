#pragma once
// What the cat and goods menus are: a menu of the main UI that is one list.
// Its layout holds the panel "panel" (which takes every touch on it that its
// list and buttons do not, so none reaches the room), the list view
// "listview" and the data-panel switch; each record of the menu's parameter
// file adds one entry, a fresh copy of the entry layout. Every touch of the menu goes through its buttons_ and acts
// only on its release while the main UI has the menu's buttons enabled.
// A menu built on it keeps only what its entries show and do.

#include "ui/DataPanelSwitch.h"
#include "ui/MenuWidgets.h"

#include "util/MainUILayerInterface.h"
#include "util/ScreenButtons.h"

#include "engine/core/Layer.h"
#include "engine/core/RefPtr.h"

#include <string>
#include <vector>

namespace engine {
class ListView;
class Widget;
}

class ListMenuLayer : public engine::Layer, public util::mainUILayerInterface {
public:
    // util::mainUILayerInterface (setup, and terminate when it has one, are
    // the menu's own)
    engine::Node* getBaseNode() override { return baseNode_; }
    void setEnableButton(bool enabled) override { buttonsEnabled_ = enabled; }

    engine::ListView* getListView() const { return listView_; }
    const DataPanelSwitch& getDataPanelSwitch() const { return dataPanelSwitch_; }

protected:
    // [SECTION] Building, in this order
    // Loads the menu layout `layerName` (in the language's layout folder)
    // and finds its "listview"; entries will be copies of the layout
    // `itemName`. False (logged) when the layout or the list is missing.
    bool openList(const std::string& layerName, const std::string& itemName);
    // A fresh entry, not yet in the list; null (logged) when the entry
    // layout or its "base_node" is bad.
    engine::RefPtr<engine::Widget> newEntry() const;
    // Finds the child `name` of `entry` and appends it to `list`, as
    // menus::appendChild does for the entry layout.
    template <class T>
    bool appendChild(std::vector<engine::RefPtr<T>>& list, engine::Node* entry, const std::string& name) const {
        return menus::appendChild(list, entry, name, itemFile_);
    }
    void addEntry(const engine::RefPtr<engine::Widget>& entry);
    // Once the entries are in: routes the data-panel switch and gives every
    // button of the layout the pressed look. False (logged) when a switch
    // button is missing.
    bool finishList();

    // [SECTION] Every frame
    // The switch shows the button of the current choice.
    void updateDataPanelSwitch() { dataPanelSwitch_.update(); }

    // Every button and touch area of the entries goes through these; they
    // act while the main UI has the menu's buttons enabled.
    util::ScreenButtons buttons_{[this] { return buttonsEnabled_; }};

private:
    DataPanelSwitch dataPanelSwitch_;
    bool buttonsEnabled_ = false;
    engine::Node* baseNode_ = nullptr;
    engine::ListView* listView_ = nullptr;
    std::string layerFile_;
    std::string itemFile_;
};
