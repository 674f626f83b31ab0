/*
 * Checks the game menu by tapping its controls and comparing three things after each tap: the
 * stored settings, what the menu shows, and the calls that reached the recorded audio and the fake
 * host. Settings and story flags are set before openMenu(), which hosts a new menu, enables its
 * buttons and clears the audio record, so the calls seen later come from the test's own taps. The
 * switches, the volume sliders, the diary button, the screens opened above the UI and the version
 * line are covered. A menu opened a second time shows what was kept from the first.
 */
#include "ui/GameMenuLayer.h"
#include "ui/RecordLayer.h"
#include "ui/StoryLayer.h"

#include "ScreenFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "common/Common.h"
#include "common/VolumeSettings.h"
#include "engine/base/SettingsStore.h"
#include "util/AudioManager.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

namespace {

// Holds one menu at a time and looks up its nodes by name. Sheets opened from the menu are looked
// for on the scene, not inside the menu.
class GameMenuTest : public uitest::ScreenTest {
protected:
    // The menu as the main UI hosts it, shown and with its buttons enabled.
    GameMenuLayer& openMenu(bool enable = true) {
        menu = GameMenuLayer::create();
        EXPECT_TRUE(menu);
        hostMenu(menu);
        menu->setEnableButton(enable);
        frame();
        // Cleared last, after hosting and the first frame, so that sounds or volume changes made
        // while opening do not count in the checks on calls and effects.
        audio->clearCalls();
        return *menu;
    }
    // Gives null when no button of that name exists, so a misspelt name shows up when the result
    // is used.
    engine::Button* button(const char* name) const {
        return dynamic_cast<engine::Button*>(menu->getBaseNode()->find(std::string("//") + name));
    }
    // Reads the node's own visible flag; a node of that name has to exist.
    bool shown(const char* name) const { return menu->getBaseNode()->find(std::string("//") + name)->isVisible(); }
    // Screens opened above the main UI.
    template <class T>
    int opened() const {
        int count = 0;
        // Each comparison adds 0 or 1. Just the direct children of the scene are looked at, which
        // is where these screens are added.
        for (const auto& child : scene->getChildren()) count += dynamic_cast<T*>(child.get()) != nullptr;
        return count;
    }

    // The reference keeps the menu alive after it leaves the scene. openMenu() replaces it, so a
    // test that opens twice takes the old menu off its parent first.
    engine::RefPtr<GameMenuLayer> menu;
};

TEST_F(GameMenuTest, EachSwitchShowsTheSettingItStartsWith) {
    struct Case {
        bool isBGM, isSE, isNotification;
    };
    // Over the three cases each setting is seen both on and off, so a switch stuck in one state
    // fails at least once.
    for (const Case& c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, true}}) {
        // The settings come before openMenu(), because the test is about what the menu shows on
        // opening, without a tap.
        data().settingData = {c.isBGM, c.isSE, c.isNotification};
        openMenu();
        EXPECT_EQ(shown("button_bgm_on"), c.isBGM);
        EXPECT_EQ(shown("text_bgm_on"), c.isBGM);
        EXPECT_EQ(shown("button_bgm_off"), !c.isBGM);
        EXPECT_EQ(shown("text_bgm_off"), !c.isBGM);
        EXPECT_EQ(shown("button_se_on"), c.isSE);
        EXPECT_EQ(shown("button_se_off"), !c.isSE);
        EXPECT_EQ(shown("button_notify_on"), c.isNotification);
        EXPECT_EQ(shown("text_notify_off"), !c.isNotification);
        menu->removeFromParent();
    }
}

TEST_F(GameMenuTest, MusicOffAndOnOnlyChangesTheVolume) {
    util::AudioManager::instance().playBGM("sound/bgm/normal.wav", true);
    openMenu();
    // The track is remembered before the switch is touched, to show that silence comes from the
    // volume and not from stopping the music.
    const std::string track = audio->currentMusic();

    tapOn(button("button_bgm_on"));
    EXPECT_FALSE(data().settingData.isBGM);
    EXPECT_FALSE(shown("button_bgm_on"));
    EXPECT_TRUE(shown("button_bgm_off"));
    EXPECT_EQ(audio->musicVolume(), 0.0f);
    EXPECT_EQ(audio->currentMusic(), track) << "the music goes on, silently";

    tapOn(button("button_bgm_off"));
    EXPECT_TRUE(data().settingData.isBGM);
    EXPECT_TRUE(shown("button_bgm_on"));
    // 0.2 is the music's full volume, so switching on brings back the whole of it and not 1.0.
    EXPECT_FLOAT_EQ(audio->musicVolume(), 0.2f);
    EXPECT_EQ(audio->currentMusic(), track);
    // The playMusic call of the set-up is not in this list, as openMenu() cleared the record after
    // it.
    for (const auto& call : audio->calls()) {
        EXPECT_NE(call.op, "playMusic") << "switching never restarts the track";
        EXPECT_NE(call.op, "stopMusic");
    }
    EXPECT_TRUE(effectsPlayed().empty()) << "the music switch makes no tap";
}

TEST_F(GameMenuTest, EffectsOffAreSilentAndOnTapsAtTheRestoredVolume) {
    openMenu();
    tapOn(button("button_se_on"));
    EXPECT_FALSE(data().settingData.isSE);
    EXPECT_TRUE(shown("button_se_off"));
    EXPECT_EQ(audio->effectsVolume(), 0.0f);
    // The tap that switches effects off makes no sound itself, not even one played at volume 0.
    EXPECT_TRUE(effectsPlayed().empty());

    tapOn(button("button_se_off"));
    EXPECT_TRUE(data().settingData.isSE);
    EXPECT_TRUE(shown("button_se_on"));
    ASSERT_EQ(effectsPlayed(), std::vector<std::string>{"tap.wav"});
    // The volume comes back before the tap is played.
    const auto& calls = audio->calls();
    // Guards the index below: size() is unsigned, and with fewer than two calls size() - 2 would
    // wrap round to a huge number.
    ASSERT_GE(calls.size(), 2u);
    // The last two calls are compared by position. Were the tap played first, it would still sound
    // at volume 0 and the player would hear nothing.
    EXPECT_EQ(calls[calls.size() - 2].op, "setEffectsVolume");
    EXPECT_FLOAT_EQ(calls[calls.size() - 2].value, 1.0f);
    EXPECT_EQ(calls.back().op, "playEffect");
}

TEST_F(GameMenuTest, NotificationsFlipWithATapEachWay) {
    openMenu();
    tapOn(button("button_notify_on"));
    EXPECT_FALSE(data().settingData.isNotification);
    EXPECT_TRUE(shown("text_notify_off"));
    tapOn(button("button_notify_off"));
    EXPECT_TRUE(data().settingData.isNotification);
    EXPECT_TRUE(shown("text_notify_on"));
    // One tap for each direction, unlike the music switch, which stays silent both ways.
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"tap.wav", "tap.wav"}));
}

TEST_F(GameMenuTest, TheDiaryOpensOnlyOnceTheFirstStoryIsOpen) {
    data().storyData[1].isOpen = true;  // another story does not count
    openMenu();
    // Enabled and bright are checked together: the button must neither react nor look as if it
    // would.
    EXPECT_FALSE(button("button_diary")->isEnabled());
    EXPECT_FALSE(button("button_diary")->isBright());
    tapOn(button("button_diary"));
    frame();
    EXPECT_EQ(opened<StoryLayer>(), 0);

    data().storyData[0].isOpen = true;
    // Opening the story does not by itself change a menu already built; setup() reads the state
    // again. It also leaves the buttons disabled, so setEnableButton(true) has to follow before
    // the diary can be tapped.
    menu->setup();  // the main UI shows the menu again
    EXPECT_FALSE(menu->isButtonEnabled()) << "until the main UI enables them";
    menu->setEnableButton(true);
    EXPECT_TRUE(button("button_diary")->isEnabled());
    EXPECT_TRUE(button("button_diary")->isBright());
    tapOn(button("button_diary"));
    frame();
    EXPECT_EQ(opened<StoryLayer>(), 1);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"tap.wav"});
}

TEST_F(GameMenuTest, ATapBeforeTheButtonsAreEnabledDoesNothing) {
    // With false the menu is on screen but its buttons have not been enabled. One switch and one
    // button that opens a screen are tried, so both a setting and a new sheet would give a tap
    // away.
    openMenu(false);
    tapOn(button("button_bgm_on"));
    tapOn(button("button_record"));
    frame();
    EXPECT_TRUE(data().settingData.isBGM);
    EXPECT_EQ(opened<RecordLayer>(), 0);
    EXPECT_TRUE(effectsPlayed().empty());
}

// A press that began while the buttons were enabled and ends after the main
// UI disabled them (the menu is sliding away) acts not, and leaves the
// other buttons usable the next time the menu is shown.
TEST_F(GameMenuTest, APressCutByDisablingLeavesTheOtherButtonsUsable) {
    openMenu();
    auto& touch = director().getTouchInput();
    const engine::Vec2 at = testsupport::middleOf(*button("button_se_on"));
    // The press is made by hand and not with tapOn(), so that the menu can be disabled between its
    // beginning and its end. Both halves use touch id 0 and the same point, which makes them one
    // press.
    touch.touchesBegan({{0, at}});
    menu->setEnableButton(false);
    touch.touchesEnded({{0, at}});
    EXPECT_TRUE(data().settingData.isSE);

    menu->setEnableButton(true);
    // A different button is tapped on purpose: a press that was never finished on the effects
    // switch could still be blocking the others.
    tapOn(button("button_bgm_on"));
    EXPECT_FALSE(data().settingData.isBGM);
}

TEST_F(GameMenuTest, RecordsOpenAboveTheMainUIAndStorePagesOpenThroughTheHost) {
    openMenu();
    tapOn(button("button_review"));
    tapOn(button("button_banner"));
    // The pages are compared as a list, so the order counts: the review button's page first, then
    // the banner's.
    EXPECT_EQ(host.openedPages, (std::vector<std::string>{VELUNE_APP_PAGE_URL, VELUNE_QUILLFEN_APP_PAGE_URL}));
    tapOn(button("button_record"));
    frame();
    EXPECT_EQ(opened<RecordLayer>(), 1);
    tapOn(button("button_review"));
    EXPECT_EQ(host.openedPages.size(), 2u) << "the record sheet covers the menu";
    // Three taps for four touches: review, banner and record sounded, while the touch on the
    // covered review button made no sound and opened nothing.
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"tap.wav", "tap.wav", "tap.wav"}));
    EXPECT_EQ(host.screens.front(), "Memo");
}

TEST_F(GameMenuTest, TheVersionIsShownAsTheHostTellsIt) {
    // Set before the menu opens. The name contains %s and %n to show that it is put after "Ver. "
    // as plain text and never used as a format.
    host.answerVersionName("2.0.%s%n");
    openMenu();
    auto* version = dynamic_cast<engine::Text*>(menu->getBaseNode()->getChildByName("text_version"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->getString(), "Ver. 2.0.%s%n");
}

// Players wanted the music quieter, not off: a slider beside each switch
// sets its volume, is kept in the settings, and leaves the switch's meaning.
TEST_F(GameMenuTest, TheVolumeSlidersSetTheVolumeKeepItAndLeaveTheSwitchesTheirMeaning) {
    util::AudioManager::instance().playBGM("sound/bgm/normal.wav", true);
    openMenu();
    auto* music = dynamic_cast<engine::Slider*>(menu->getBaseNode()->find("//slider_bgm_volume"));
    ASSERT_NE(music, nullptr);
    EXPECT_FLOAT_EQ(music->getValue(), 1.0f) << "full volume until moved";
    const engine::Size track = music->getContentSize();
    // The middle of the track stands for half: 0.5 of the music's full 0.2 is the 0.1 expected
    // below, and the label says 50%.
    const engine::Vec2 half = music->convertToWorldSpace({track.width / 2, track.height / 2});
    testsupport::tapAt(half);
    EXPECT_FLOAT_EQ(audio->musicVolume(), 0.1f) << "half of the music's 0.2";
    EXPECT_EQ(dynamic_cast<engine::Text*>(menu->getBaseNode()->find("//text_bgm_volume"))->getString(), "Volume 50%");
    EXPECT_TRUE(data().settingData.isBGM) << "the switch stays on";
    EXPECT_EQ(getVolumePercent(VolumeChannel::Music), 50) << "stored when let go";

    tapOn(button("button_bgm_on"));
    EXPECT_EQ(audio->musicVolume(), 0.0f) << "off is silent";
    // The right end of the track sets the slider to full while the music is off. The volume stays
    // 0 until the switch is turned on, and then the full 0.2 returns.
    testsupport::tapAt(music->convertToWorldSpace({track.width, track.height / 2}));
    EXPECT_EQ(audio->musicVolume(), 0.0f) << "a slider does not switch the music on";
    tapOn(button("button_bgm_off"));
    EXPECT_FLOAT_EQ(audio->musicVolume(), 0.2f);

    auto* effects = dynamic_cast<engine::Slider*>(menu->getBaseNode()->find("//slider_se_volume"));
    ASSERT_NE(effects, nullptr);
    // At 0.3 of the width the effects get 0.3, since their full volume is 1.0. The tolerance of
    // 0.006 leaves room for a setting kept in whole percent.
    testsupport::tapAt(effects->convertToWorldSpace({effects->getContentSize().width * 0.3f, track.height / 2}));
    EXPECT_NEAR(audio->effectsVolume(), 0.3f, 0.006);
    // The first menu has to go before a second one is hosted; the slider read below then belongs
    // to a menu that was built from the stored value.
    menu->removeFromParent();

    openMenu();  // kept
    EXPECT_NEAR(dynamic_cast<engine::Slider*>(menu->getBaseNode()->find("//slider_se_volume"))->getValue(), 0.3f, 0.006);
    EXPECT_EQ(getVolumePercent(VolumeChannel::Effects), 30);
}

TEST_F(GameMenuTest, AStoredVolumeOutOfRangeIsHeldToItsRange) {
    EXPECT_EQ(getVolumePercent(VolumeChannel::Effects), 100) << "never set";
    auto& store = engine::SettingsStore::instance();
    // 250 is held to 100 and -4 to 0, while 37 passes unchanged and gives 0.2 * 37 / 100 = 0.074.
    // With the switch off the volume is 0 for each of them, whatever was stored.
    for (const auto& [stored, held] : {std::pair{250, 100}, std::pair{-4, 0}, std::pair{37, 37}}) {
        store.setInteger(Common::getKeyBGMVolumePercent(), stored);
        EXPECT_EQ(getVolumePercent(VolumeChannel::Music), held) << stored;
        EXPECT_FLOAT_EQ(getEffectiveVolume(VolumeChannel::Music, true), 0.2f * static_cast<float>(held) / 100) << stored;
        EXPECT_EQ(getEffectiveVolume(VolumeChannel::Music, false), 0.0f) << stored;
    }
}

} // namespace
