// The tabs by key: the number keys 1 to 4 and the previous and next tab (a
// game pad's shoulder buttons) tap a tab as a finger would, so what is over
// the tab bar takes the tap instead.

#include "MainUITestSupport.h"

#include "support/PlayedEffects.h"

#include "engine/core/PlayKeys.h"
#include "engine/ui/Button.h"

#include <string>
#include <vector>

namespace {

using engine::PlayKey;

class TabKeysTest : public uitest::MainUITest {
protected:
    engine::Button* tab(const std::string& name) const { return dynamic_cast<engine::Button*>(ui->find("//" + name)); }
    static bool pressKey(PlayKey key) { return engine::PlayKeys::instance().press(key); }
};

TEST_F(TabKeysTest, EachKeyChoosesItsTabAsATapOnItWould) {
    startUI();
    frame();
    struct Case {
        PlayKey key;
        const char* tab;
    };
    const std::vector<Case> cases = {
        {PlayKey::Tab2, "button_cat"},  {PlayKey::Tab3, "button_item"},   {PlayKey::Tab4, "button_memo"},
        {PlayKey::Tab1, "button_home"}, {PlayKey::NextTab, "button_cat"}, {PlayKey::NextTab, "button_item"},
        {PlayKey::PreviousTab, "button_cat"},
    };
    int sounds = effectsPlayed("sound/se/tap.wav");
    for (const Case& c : cases) {
        EXPECT_TRUE(pressKey(c.key)) << c.tab;
        EXPECT_EQ(ui->getSelectedTab(), tab(c.tab)) << c.tab;
        EXPECT_EQ(effectsPlayed("sound/se/tap.wav"), ++sounds) << "the tab's sound, " << c.tab;
        run(0.5);
    }
    // The chosen tab again is a tap on a tab that cannot be pressed.
    pressKey(PlayKey::Tab2);
    EXPECT_EQ(effectsPlayed("sound/se/tap.wav"), sounds);
}

TEST_F(TabKeysTest, ThereIsNoTabBeforeTheFirstOrAfterTheLast) {
    startUI();
    frame();
    EXPECT_FALSE(pressKey(PlayKey::PreviousTab));
    EXPECT_EQ(ui->getSelectedTab(), tab("button_home"));
    pressKey(PlayKey::Tab4);
    run(0.5);
    EXPECT_FALSE(pressKey(PlayKey::NextTab));
    EXPECT_EQ(ui->getSelectedTab(), tab("button_memo"));
}

TEST_F(TabKeysTest, ATutorialPageOverTheTabsTakesTheKeysTap) {
    data().tutorialStep = 0;  // the first page is due
    startUI();
    run(0.5);
    ASSERT_TRUE(isShown("button_back")) << "the tutorial page shows";
    pressKey(PlayKey::Tab2);
    run(0.5);
    EXPECT_EQ(ui->getSelectedTab(), tab("button_home"));
    EXPECT_FALSE(ui->getCurrentMenu());
}

TEST_F(TabKeysTest, AMenuSlidingInLetsTheNextTabKeyWaitAsATabDoes) {
    startUI();
    frame();
    pressKey(PlayKey::Tab2);
    ASSERT_TRUE(ui->isChangingMenu());
    pressKey(PlayKey::Tab3);
    EXPECT_EQ(ui->getSelectedTab(), tab("button_cat"));
}

} // namespace
