/*
 * Routes two buttons that set one shared flag in the game data, and shows whichever button matches
 * that flag. A press changes only the flag; the next update swaps the buttons.
 */
#include "ui/DataPanelSwitch.h"

#include "ui/MenuWidgets.h"

#include "model/GameData.h"
#include "util/AudioManager.h"
#include "util/ButtonRouting.h"

#include "engine/ui/Button.h"

namespace {

void setDataShown(bool shown) {
    getGameData().isShowData = shown;
    util::playMenuButtonSE();
}

} // namespace

bool DataPanelSwitch::bind(engine::Node* root, const std::string& file, util::MultipleButtonsChecker& checker,
                           std::function<bool()> buttonsEnabled) {
    dataOnButton_ = menus::findChildAs<engine::Button>(root, "button_data_on", file);
    dataOffButton_ = menus::findChildAs<engine::Button>(root, "button_data_off", file);
    if (!dataOnButton_ || !dataOffButton_) return false;
    // The button that is shown says what its press will do.
    util::routeButton(checker, dataOnButton_, [] { setDataShown(false); }, buttonsEnabled);
    // The condition is passed by copy to both routes, so each button asks it independently.
    util::routeButton(checker, dataOffButton_, [] { setDataShown(true); }, buttonsEnabled);
    return true;
}

// Needs a successful bind first, because both pointers are used unchecked.
void DataPanelSwitch::update() {
    const bool showData = getGameData().isShowData;
    dataOnButton_->setVisible(showData);
    dataOffButton_->setVisible(!showData);
}
