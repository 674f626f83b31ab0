#include "ui/DataPanelSwitch.h"

#include "ui/MenuWidgets.h"

#include "model/GameData.h"
#include "util/AudioManager.h"
#include "util/MultipleButtonsChecker.h"

#include "engine/ui/Button.h"

namespace {

void routeToShowData(engine::Widget* button, bool showData, util::MultipleButtonsChecker& checker,
                     const std::function<bool()>& buttonsEnabled) {
    menus::routeRelease(button, checker, buttonsEnabled, [showData](engine::Widget*) {
        getGameData().isShowData = showData;
        util::playMenuButtonSE();
    });
    checker.regist(button);
}

} // namespace

bool DataPanelSwitch::bind(engine::Node* root, const std::string& file, util::MultipleButtonsChecker& checker,
                           std::function<bool()> buttonsEnabled) {
    dataOnButton_ = menus::findChildAs<engine::Button>(root, "button_data_on", file);
    dataOffButton_ = menus::findChildAs<engine::Button>(root, "button_data_off", file);
    if (!dataOnButton_ || !dataOffButton_) return false;
    // The button that is shown says what its press will do.
    routeToShowData(dataOnButton_, false, checker, buttonsEnabled);
    routeToShowData(dataOffButton_, true, checker, buttonsEnabled);
    return true;
}

void DataPanelSwitch::update() {
    const bool showData = getGameData().isShowData;
    dataOnButton_->setVisible(showData);
    dataOffButton_->setVisible(!showData);
}
