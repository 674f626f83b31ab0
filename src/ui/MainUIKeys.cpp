// The keys that play the game on the home screen and choose the tabs
// (engine::PlayKeys): the desktop's Space or Enter with no button focused,
// S, the number keys, a game pad's shoulder buttons. The cat and the floor
// answer only while nothing is over the room; a tab key taps its tab as a
// finger would, so whatever covers the tab bar takes that tap instead.

#include "ui/MainUILayer.h"

#include "room/MainRoomLayer.h"

#include "engine/core/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyboardFocus.h"

void MainUILayer::onEnter() {
    Layer::onEnter();
    engine::PlayKeys::instance().setHandler(this, [this](engine::PlayKey key) { return pressPlayKey(key); });
}

void MainUILayer::onExit() {
    engine::PlayKeys::instance().clearHandler(this);
    Layer::onExit();
}

bool MainUILayer::isNothingOverHome() const {
    return !currentMenu_ && !pendingMenu_ && dialogs_.step == kDialogStepNone && roomCovers_.empty();
}

bool MainUILayer::isHomeScreenIdle() const {
    return isNothingOverHome() && !isChangingMenu_ && engine::BackButton::instance().handlerCount() == 0;
}

bool MainUILayer::pressPlayKey(engine::PlayKey key) {
    using engine::PlayKey;
    const bool playsRoom = room_ != nullptr && isHomeScreenIdle();
    switch (key) {
    case PlayKey::Tap:
        if (playsRoom) room_->tapCatByKey();
        return playsRoom;
    case PlayKey::HoldTap:
        if (playsRoom) room_->holdCatByKey(true);
        return playsRoom;
    case PlayKey::ReleaseTap:
        if (room_ == nullptr || !room_->isCatHeldByKey()) return false;
        room_->holdCatByKey(false);
        return true;
    case PlayKey::Sweep: return playsRoom && room_->sweepByKey();
    case PlayKey::Tab1: return tapTab(0);
    case PlayKey::Tab2: return tapTab(1);
    case PlayKey::Tab3: return tapTab(2);
    case PlayKey::Tab4: return tapTab(3);
    case PlayKey::PreviousTab: return tapTab(selectedTabIndex() - 1);
    case PlayKey::NextTab: return tapTab(selectedTabIndex() + 1);
    }
    return false;
}

int MainUILayer::selectedTabIndex() const {
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        if (tabs_[i] != nullptr && tabs_[i] == selectedTab_) return static_cast<int>(i);
    }
    return 0;
}

// Down and up at the middle of the tab, with the keys' own finger.
bool MainUILayer::tapTab(int index) {
    if (index < 0 || index >= static_cast<int>(tabs_.size())) return false;
    engine::Button* tab = tabs_[static_cast<std::size_t>(index)];
    if (tab == nullptr) return false;
    const engine::Size size = tab->getContentSize();
    const engine::Vec2 middle = tab->convertToWorldSpace({size.width / 2, size.height / 2});
    engine::TouchInput& touches = engine::Director::instance().getTouchInput();
    touches.touchesBegan({{engine::KeyboardFocus::kKeyFinger, middle}});
    touches.touchesEnded({{engine::KeyboardFocus::kKeyFinger, middle}});
    return true;
}

// A dialog, menu or screen that comes over the room ends what the keys do there.
void MainUILayer::stopRoomKeysWhenCovered() {
    if (room_ == nullptr || isHomeScreenIdle()) return;
    if (room_->isCatHeldByKey() || room_->isSweepingByKey()) room_->stopKeys();
}
