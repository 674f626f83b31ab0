#include "ui/GameMenuLayer.h"

#include "common/Common.h"
#include "model/GameData.h"
#include "ui/GameMenuScreens.h"
#include "util/AudioManager.h"
#include "util/ButtonAnimation.h"
#include "util/LayoutNodes.h"
#include "util/TouchCover.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kLayout = "menu_layer.csb";
constexpr const char* kVersionPrefix = "Ver. ";

void showIf(engine::Node* node, bool visible) {
    if (node != nullptr) node->setVisible(visible);
}

} // namespace

engine::RefPtr<GameMenuLayer> GameMenuLayer::create() { return engine::createWithInit<GameMenuLayer>(); }

bool GameMenuLayer::init() {
    if (!Layer::init()) return false;
    const std::string path = Common::getLayoutDirLanguage(kLayout);
    baseNode_ = util::addLayoutWithPressedButtons(*this, path);
    if (!baseNode_) return false;
    // The room beneath the page takes no touch through it.
    if (auto* page = util::findLayoutNode<engine::Node>(baseNode_, "page", path)) util::takeTouchesOn(*page);

    wireScreenButtons(path);
    music_ = wireSwitch("bgm", [this](bool on) { setMusic(on); }, path);
    effects_ = wireSwitch("se", [this](bool on) { setEffects(on); }, path);
    notifications_ = wireSwitch("notify", [this](bool on) { setNotifications(on); }, path);
    buttons_.route(util::findLayoutNode<engine::Button>(baseNode_, "button_banner", path), [] {
        Common::openQuillfenAppPageURL();
        util::playMenuButtonSE();
    });

    const GameData::SettingData& settings = getGameData().settingData;
    setVisibleBGMButton(settings.isBGM);
    setVisibleSEButton(settings.isSE);
    setVisibleNotificationButton(settings.isNotification);

    // The version is put in as it stands, never read as a format.
    if (auto* version = util::findLayoutNode<engine::Text>(baseNode_, "text_version", path)) {
        version->setString(kVersionPrefix + Common::getAppVersion());
    }
    setup();
    return true;
}

void GameMenuLayer::onEnter() {
    Layer::onEnter();
    Common::analyticsSendScreen("Memo");
}

void GameMenuLayer::setup() {
    if (diaryButton_ != nullptr) {
        const bool firstStoryOpen = getStoryData(0).isOpen;
        diaryButton_->setEnabled(firstStoryOpen);
        diaryButton_->setBright(firstStoryOpen);
    }
    buttonEnabled_ = false;
}

void GameMenuLayer::setVisibleBGMButton(bool on) { music_.show(on); }
void GameMenuLayer::setVisibleSEButton(bool on) { effects_.show(on); }
void GameMenuLayer::setVisibleNotificationButton(bool on) { notifications_.show(on); }

void GameMenuLayer::Switch::show(bool on) const {
    showIf(onButton, on);
    showIf(onLabel, on);
    showIf(offButton, !on);
    showIf(offLabel, !on);
}

void GameMenuLayer::wireScreenButtons(const std::string& path) {
    const auto button = [this, &path](const char* name) {
        return util::findLayoutNode<engine::Button>(baseNode_, std::string("//") + name, path);
    };
    const auto opens = [this](engine::RefPtr<engine::Node> (*createScreen)()) {
        return [this, createScreen] {
            openScreen(createScreen());
            util::playMenuButtonSE();
        };
    };
    buttons_.route(button("button_record"), opens(createRecordScreen));
    diaryButton_ = button("button_diary");
    buttons_.route(diaryButton_, opens(createDiaryScreen));
    buttons_.route(button("button_howto"), opens(createHowtoScreen));
    buttons_.route(button("button_review"), [] {
        Common::openAppPageURL();
        util::playMenuButtonSE();
    });
    buttons_.route(button("button_rearrange"), opens(createRearrangingScreen));
    buttons_.route(button("button_license"), opens(createCreditScreen));
}

GameMenuLayer::Switch GameMenuLayer::wireSwitch(const std::string& name, std::function<void(bool on)> flip,
                                                const std::string& path) {
    const std::string stem = "_" + name + "_";
    Switch faces;
    faces.onButton = util::findLayoutNode<engine::Button>(baseNode_, "//button" + stem + "on", path);
    faces.offButton = util::findLayoutNode<engine::Button>(baseNode_, "//button" + stem + "off", path);
    faces.onLabel = util::findLayoutNode<engine::Text>(baseNode_, "//text" + stem + "on", path);
    faces.offLabel = util::findLayoutNode<engine::Text>(baseNode_, "//text" + stem + "off", path);
    // Each face shows the state and flips it when tapped.
    buttons_.route(faces.onButton, [flip] { flip(false); });
    buttons_.route(faces.offButton, [flip] { flip(true); });
    return faces;
}

void GameMenuLayer::openScreen(const engine::RefPtr<engine::Node>& screen) {
    if (!screen) {
        engine::logWarning("game menu: the screen asked for is not available here");
    } else if (!openScreen_) {
        engine::logError("game menu: no main UI to open the screen in");
    } else {
        openScreen_(screen);
    }
}

// Muting is a volume of 0: the music goes on where it is, silently.
void GameMenuLayer::setMusic(bool on) {
    getGameData().settingData.isBGM = on;
    setVisibleBGMButton(on);
    util::AudioManager::instance().setBGMVolume(on ? Common::getBGMVolume() : 0.0f);
}

// The tap is heard only when effects come back on, at the restored volume.
void GameMenuLayer::setEffects(bool on) {
    getGameData().settingData.isSE = on;
    setVisibleSEButton(on);
    util::AudioManager::instance().setSEVolume(on ? Common::getSEVolume() : 0.0f);
    if (on) util::playMenuButtonSE();
}

void GameMenuLayer::setNotifications(bool on) {
    getGameData().settingData.isNotification = on;
    setVisibleNotificationButton(on);
    util::playMenuButtonSE();
}
