#pragma once
// The game menu, the player's notebook among the main UI's three menus: the
// music, effects, notification and reduced-motion switches, the buttons that open the
// record sheet, the diary, the how-to, the rearranging screen, the credits
// and this game's store page, a banner for the maker's other game, and the
// version.

#include "common/VolumeSettings.h"
#include "util/MainUILayerInterface.h"
#include "util/ScreenButtons.h"

#include "engine/core/Layer.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Text;
class Widget;
} // namespace engine

class GameMenuLayer : public engine::Layer, public util::mainUILayerInterface {
public:
    static engine::RefPtr<GameMenuLayer> create();

    bool init() override;
    void onEnter() override;

    engine::Node* getBaseNode() override { return baseNode_; }
    // The diary button is bright and enabled only once the first story is
    // open; the buttons stay disabled until the main UI enables them.
    void setup() override;
    void setEnableButton(bool enabled) override { buttonEnabled_ = enabled; }
    void setScreenOpener(util::ScreenOpener opener) override { openScreen_ = std::move(opener); }
    bool isButtonEnabled() const { return buttonEnabled_; }

    // Shows the on face of a switch (button and label) when the flag is
    // set, the off face otherwise.
    void setVisibleBGMButton(bool on);
    void setVisibleSEButton(bool on);
    void setVisibleNotificationButton(bool on);

private:
    // The two faces of one switch.
    struct Switch {
        engine::Widget* onButton = nullptr;
        engine::Widget* offButton = nullptr;
        engine::Text* onLabel = nullptr;
        engine::Text* offLabel = nullptr;
        void show(bool on) const;
    };

    void wireScreenButtons(const std::string& path);
    void wireVolumeSlider(const std::string& name, VolumeChannel channel, const std::string& path);
    Switch wireSwitch(const std::string& name, std::function<void(bool on)> flip, const std::string& path);
    // Hands the screen to the main UI's opener.
    void openScreen(const engine::RefPtr<engine::Node>& screen);

    void setMusic(bool on);
    void setEffects(bool on);
    void setNotifications(bool on);
    void setReducedMotionSwitch(bool on);

    util::ScreenButtons buttons_{[this] { return buttonEnabled_; }};
    util::ScreenOpener openScreen_;
    Switch music_;
    Switch effects_;
    Switch notifications_;
    Switch reducedMotion_;
    engine::Button* diaryButton_ = nullptr;
    engine::Node* baseNode_ = nullptr;
    bool buttonEnabled_ = false;
};
