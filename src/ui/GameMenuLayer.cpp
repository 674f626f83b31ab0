/*
 * Builds the menu from one layout and keeps its widgets in step with the settings behind them.
 * init wires the taps through buttons_, which is given buttonEnabled_ as its condition. A switch
 * tap runs one of the set methods, which stores the flag, shows the matching face and, for sound,
 * sets the new volume. A screen button creates its screen and hands it to openScreen_, which the
 * host has to set beforehand. The volume sliders work through their own callbacks, beside
 * buttons_.
 */
#include "ui/GameMenuLayer.h"

#include "common/Common.h"
#include "common/MotionSettings.h"
#include "common/VolumeSettings.h"
#include "model/GameData.h"
#include "ui/GameMenuScreens.h"
#include "util/AudioManager.h"
#include "util/ButtonAnimation.h"
#include "util/LayoutNodes.h"
#include "util/StringUtils.h"
#include "util/TouchCover.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace {

constexpr const char* kLayout = "menu_layer.csb";
constexpr const char* kVersionPrefix = "Ver. ";
constexpr const char* kSliderTrack = "image/ui/menu/slider_track.png";
constexpr const char* kSliderKnob = "image/ui/menu/slider_knob.png";
// The limit given to fillValueTemplate for a percentage label, whose wording comes from the
// layout.
constexpr std::size_t kVolumeTextMaxBytes = 32;

// A lookup may have left null here, so a switch that lacks one label still changes its other
// parts.
void showIf(engine::Node* node, bool visible) {
    if (node != nullptr) node->setVisible(visible);
}

} // namespace

engine::RefPtr<GameMenuLayer> GameMenuLayer::create() { return engine::createWithInit<GameMenuLayer>(); }

bool GameMenuLayer::init() {
    if (!Layer::init()) return false;
    const std::string path = Common::getLayoutDirLanguage(kLayout);
    baseNode_ = util::addLayoutWithPressedButtons(*this, path);
    // The layout itself is required. The lookups further down do not make init fail; a part that
    // is not found is left out.
    if (!baseNode_) return false;
    // The room beneath the page takes no touch through it.
    if (auto* page = util::findLayoutNode<engine::Node>(baseNode_, "page", path)) util::takeTouchesOn(*page);

    wireScreenButtons(path);
    music_ = wireSwitch("bgm", [this](bool on) { setMusic(on); }, path);
    effects_ = wireSwitch("se", [this](bool on) { setEffects(on); }, path);
    notifications_ = wireSwitch("notify", [this](bool on) { setNotifications(on); }, path);
    reducedMotion_ = wireSwitch("reduced_motion", [this](bool on) { setReducedMotionSwitch(on); }, path);
    wireVolumeSlider("bgm", VolumeChannel::Music, path);
    wireVolumeSlider("se", VolumeChannel::Effects, path);
    buttons_.route(util::findLayoutNode<engine::Button>(baseNode_, "button_banner", path), [] {
        Common::openQuillfenAppPageURL();
        util::playMenuButtonSE();
    });

    const GameData::SettingData& settings = getGameData().settingData;
    // Only the faces are set here. The set methods behind the taps would also write the settings
    // back, and some of them play the tap sound.
    setVisibleBGMButton(settings.isBGM);
    setVisibleSEButton(settings.isSE);
    setVisibleNotificationButton(settings.isNotification);
    reducedMotion_.show(isReducedMotion());

    // The version is put in as it stands, never read as a format.
    if (auto* version = util::findLayoutNode<engine::Text>(baseNode_, "text_version", path)) {
        version->setString(kVersionPrefix + Common::getAppVersion());
    }
    // Comes after the wiring because setup works on diaryButton_, which wireScreenButtons fills
    // in.
    setup();
    return true;
}

void GameMenuLayer::onEnter() {
    Layer::onEnter();
    Common::analyticsSendScreen("Memo");
}

void GameMenuLayer::setup() {
    if (diaryButton_ != nullptr) {
        // The story's state is read only here, so setup has to run again before a story opened
        // later lights the button.
        const bool firstStoryOpen = getStoryData(0).isOpen;
        diaryButton_->setEnabled(firstStoryOpen);
        diaryButton_->setBright(firstStoryOpen);
    }
    // A later setup also shuts a menu that was already enabled, so setEnableButton(true) has to
    // follow each call.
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
    // Takes the function and not a screen, so the screen is created at the tap and not while the
    // menu is built. The inner lambda copies the pointer, because the argument of `opens` is gone
    // by then.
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
    // The name "bgm" gives the stem "_bgm_", and with it the nodes "button_bgm_on",
    // "button_bgm_off", "text_bgm_on" and "text_bgm_off".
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

// The slider of a channel sits in the layout's "slider_<name>" with its
// percentage in "text_<name>_volume"; moving it keeps the switch as it is.
// The volume follows the knob; the store is written once, when it is let go
// (every write of the store rewrites its file).
void GameMenuLayer::wireVolumeSlider(const std::string& name, VolumeChannel channel, const std::string& path) {
    engine::Node* place = util::findLayoutNode<engine::Node>(baseNode_, "//slider_" + name, path);
    auto* percent = util::findLayoutNode<engine::Text>(baseNode_, "//text_" + name + "_volume", path);
    auto slider = engine::Slider::create(kSliderTrack, kSliderKnob);
    // Nothing has been attached yet, so a channel without its place or its text gets no slider,
    // and the rest of the menu is still built.
    if (place == nullptr || percent == nullptr || !slider) return;  // said why
    slider->setName("slider_" + name + "_volume");
    place->addChild(slider);
    // Copied before the first `show`, which overwrites the label; every later value is filled into
    // this copy.
    const std::string words = percent->getString();  // "%s" for the number
    const auto show = [percent, words](int value) {
        percent->setString(util::fillValueTemplate(words, std::to_string(value), kVolumeTextMaxBytes));
    };
    // The knob runs from 0 to 1, so a stored 40 becomes 0.4. It is placed before the callbacks are
    // attached, so that putting the stored volume in neither touches the audio nor writes the
    // store.
    slider->setValue(static_cast<float>(getVolumePercent(channel)) / 100.0f);
    show(getVolumePercent(channel));
    // Rounds to the nearest percent: a knob at 0.296 counts as 30, where a plain cast would give
    // 29.
    const auto percentOf = [](float value) { return static_cast<int>(std::lround(value * 100.0f)); };
    slider->setChangedCallback([channel, show, percentOf](float value) {
        show(percentOf(value));
        // The flag is read at every move, so a switch flipped since the wiring counts. The
        // percentage is passed along because the store keeps the old one until the knob is let go.
        const GameData::SettingData& settings = getGameData().settingData;
        if (channel == VolumeChannel::Music) {
            util::AudioManager::instance().setBGMVolume(getEffectiveVolume(channel, settings.isBGM, percentOf(value)));
        } else {
            util::AudioManager::instance().setSEVolume(getEffectiveVolume(channel, settings.isSE, percentOf(value)));
        }
    });
    // A plain pointer, because a RefPtr inside the slider's own listener would make the slider
    // keep itself alive.
    engine::Slider* held = slider.get();
    slider->addTouchEventListener([channel, held, percentOf](engine::Widget*, engine::TouchEventType type) {
        // A canceled touch counts as letting go: the moves before it have already changed the
        // volume, and without this write the store would still hold the old percentage.
        if (type == engine::TouchEventType::Ended || type == engine::TouchEventType::Canceled) {
            setVolumePercent(channel, percentOf(held->getValue()));
        }
    });
}

void GameMenuLayer::openScreen(const engine::RefPtr<engine::Node>& screen) {
    // Neither failure reaches the caller, which plays the tap sound in any case.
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
    util::AudioManager::instance().setBGMVolume(getEffectiveVolume(VolumeChannel::Music, on));
}

// The tap is heard only when effects come back on, at the restored volume.
void GameMenuLayer::setEffects(bool on) {
    getGameData().settingData.isSE = on;
    setVisibleSEButton(on);
    // The volume has to be set before the sound is played; the other way round the confirming tap
    // would start while effects are still muted.
    util::AudioManager::instance().setSEVolume(getEffectiveVolume(VolumeChannel::Effects, on));
    if (on) util::playMenuButtonSE();
}

// Kept in the settings store, not the save: it belongs to the player at
// this machine, and from now on it wins over --reduced-motion and the
// desktop's preference.
void GameMenuLayer::setReducedMotionSwitch(bool on) {
    setReducedMotion(on);
    reducedMotion_.show(on);
    util::playMenuButtonSE();
}

// Changes the flag and the face only; no notification is scheduled or withdrawn here.
void GameMenuLayer::setNotifications(bool on) {
    getGameData().settingData.isNotification = on;
    setVisibleNotificationButton(on);
    util::playMenuButtonSE();
}
