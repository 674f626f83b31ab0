#pragma once
// The screens over the room headlessly (the notebook's menu and sheets, the
// how-to, the credits, the rearranging screen): the UI fixture of
// tests/support with a stand-in for the main UI (hostMenu puts a menu among
// its children and opens the menu's screens in the scene above it, as the
// main UI does), the music at a fifth and the effects at full volume, and a
// host that records analytics and opened pages.

#include "support/FakeHostActivity.h"
#include "support/UiFixture.h"

#include "engine/base/Language.h"
#include "engine/core/Layer.h"
#include "util/AudioManager.h"

#include <string>
#include <vector>

namespace uitest {

inline constexpr double kNow = testsupport::kNewGameTime;
inline constexpr float kFrame = testsupport::kFrame;
using testsupport::middleOf;
using testsupport::tapAt;

class ScreenTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        util::AudioManager::instance().setBGMVolume(0.2f);
        util::AudioManager::instance().setSEVolume(1.0f);
        mainUI = engine::Layer::create();
        scene->addChild(mainUI);
    }

    void TearDown() override {
        mainUI.reset();
        UiTest::TearDown();
    }

    static void useLanguage(const char* code) { engine::setLanguageOverride(code); }

    // The menu as the main UI hosts it: among the stand-in's children, with
    // an opener that puts its screens in the scene above the stand-in.
    template <class Menu>
    void hostMenu(const engine::RefPtr<Menu>& menu) {
        ASSERT_TRUE(menu);
        mainUI->addChild(menu);
        menu->setScreenOpener([this](const engine::RefPtr<engine::Node>& screen) { scene->addChild(screen); });
    }

    // A horizontal drag across the node's middle by dx, then time for the
    // pages to settle.
    static void drag(const engine::Node* node, float dx, int steps = 6) {
        testsupport::dragFrom(middleOf(*node), {dx, 0}, steps);
        run(0.5);
    }

    // The effects played since the last clearCalls, by file name.
    using UiTest::effectsPlayed;
    std::vector<std::string> effectsPlayed() const { return testsupport::effectFilesPlayed(*audio); }

    testsupport::FakeHostActivity host;
    engine::RefPtr<engine::Layer> mainUI;
};

} // namespace uitest
