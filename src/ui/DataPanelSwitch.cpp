#include "ui/DataPanelSwitch.h"

#include "ui/MenuWidgets.h"

#include "model/GameData.h"
#include "util/AudioManager.h"
#include "util/ScreenButtons.h"

#include "engine/ui/Button.h"

namespace {

void setDataShown(bool shown) {
    getGameData().isShowData = shown;
    util::playMenuButtonSE();
}

} // namespace

bool DataPanelSwitch::bind(engine::Node* root, const std::string& file, util::ScreenButtons& buttons) {
    dataOnButton_ = menus::findChildAs<engine::Button>(root, "button_data_on", file);
    dataOffButton_ = menus::findChildAs<engine::Button>(root, "button_data_off", file);
    if (!dataOnButton_ || !dataOffButton_) return false;
    // The button that is shown says what its press will do.
    buttons.route(dataOnButton_, [] { setDataShown(false); });
    buttons.route(dataOffButton_, [] { setDataShown(true); });
    // A menu that opens gives the keyboard focus to its switch.
    util::ScreenButtons::preferForFocus(dataOnButton_);
    util::ScreenButtons::preferForFocus(dataOffButton_);
    return true;
}

// Needs a successful bind first, because both pointers are used unchecked.
void DataPanelSwitch::update() {
    const bool showData = getGameData().isShowData;
    dataOnButton_->setVisible(showData);
    dataOffButton_->setVisible(!showData);
}
