#pragma once
// The pair of buttons at the top of the cat and goods menus that show or
// hide the detailed data of every entry. The choice is the game data's
// `isShowData`, so both menus always show the same panels.

#include <string>

namespace engine {
class Node;
class Widget;
}
namespace util {
class ScreenButtons;
}

class DataPanelSwitch {
public:
    // Finds "button_data_on" and "button_data_off" on the layout's root and
    // routes them with the menu's other buttons. False (logged) when a
    // button is missing.
    bool bind(engine::Node* root, const std::string& file, util::ScreenButtons& buttons);

    // "button_data_on" while the data is shown, "button_data_off" otherwise.
    void update();

    engine::Widget* getDataOnButton() const { return dataOnButton_; }
    engine::Widget* getDataOffButton() const { return dataOffButton_; }

private:
    engine::Widget* dataOnButton_ = nullptr;
    engine::Widget* dataOffButton_ = nullptr;
};
