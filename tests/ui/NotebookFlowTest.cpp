// A player's walk through the notebook, on the shipped content: the memo
// menu's switches off and on, the record sheet showing the game's own
// counters, the diary opened and turned by drag, everything closed again.

#include "ui/GameMenuLayer.h"
#include "ui/RecordLayer.h"
#include "ui/StoryLayer.h"

#include "ScreenFixture.h"
#include "support/LogCapture.h"

#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "util/StringUtils.h"

#include <gtest/gtest.h>

namespace {

class NotebookFlow : public uitest::ScreenTest {
protected:
    // Looks through the scene's direct children and returns the first one that is a T, or null
    // when there is none. The test uses both answers: a pointer right after a menu tap means the
    // screen has opened, and null after the back button means it has left the scene.
    template <class T>
    T* opened() const {
        for (const auto& child : scene->getChildren()) {
            if (auto* screen = dynamic_cast<T*>(child.get())) return screen;
        }
        return nullptr;
    }
};

TEST_F(NotebookFlow, SwitchesRecordsAndDiaryFromTheMemoMenu) {
    auto& record = data().recordData;
    record.tapCount = 321;
    record.tapProduction = 654321;
    record.totalProduction = GameData::kProductionCountMax;
    record.bestHoldProduction = 42000;
    record.tapPointPerOne = 12;
    record.autoPointPerOne = 3;
    data().storyData[0].isOpen = data().storyData[4].isOpen = true;
    // Music has to be playing before the switches are tapped, because the check after them wants a
    // current track once music has gone off and on again.
    util::AudioManager::instance().playBGM("sound/bgm/normal.wav", true);
    testsupport::LogCapture log;

    auto menu = GameMenuLayer::create();
    ASSERT_TRUE(menu);
    hostMenu(menu);
    menu->setEnableButton(true);
    frame();
    engine::Node* base = menu->getBaseNode();
    // The order matters: the "on" button stands while the setting is on and turns it off, then the
    // "off" button turns it back on. Both settings therefore end as true.
    for (const char* name : {"button_bgm_on", "button_bgm_off", "button_se_on", "button_se_off"}) {
        tapOn(base->find(std::string("//") + name));
    }
    EXPECT_TRUE(data().settingData.isBGM);
    EXPECT_TRUE(data().settingData.isSE);
    EXPECT_FALSE(audio->currentMusic().empty());

    tapOn(base->find("//button_record"));
    run(0.2);
    auto* sheet = opened<RecordLayer>();
    ASSERT_NE(sheet, nullptr);
    // The order follows the sheet's fields: entry 0, tapCount, belongs to text_value_5 and entry
    // 5, autoPointPerOne, to text_value_10.
    const InfInt* counters[] = {&record.tapCount, &record.tapProduction, &record.totalProduction,
                                &record.bestHoldProduction, &record.tapPointPerOne, &record.autoPointPerOne};
    for (int i = 0; i < 6; ++i) {
        const std::string name = "listview/panel_base/panel_bottom/text_value_" + std::to_string(i + 5);
        auto* field = dynamic_cast<engine::Text*>(sheet->getLayoutRoot()->find(name));
        ASSERT_NE(field, nullptr) << name;
        EXPECT_EQ(field->getString(), util::toCommaValueStr(counters[i]->toString())) << name;
    }
    tapOn(sheet->getLayoutRoot()->getChildByName("button_back"));
    run(0.2);
    EXPECT_EQ(opened<RecordLayer>(), nullptr);

    tapOn(base->find("//button_diary"));
    run(0.2);
    auto* diary = opened<StoryLayer>();
    ASSERT_NE(diary, nullptr);
    auto* pages = dynamic_cast<engine::PageView*>(diary->getLayoutRoot()->getChildByName("pageview"));
    // The drag is a share of the view's width, so it does not depend on the layout's size; 30
    // percent has to be enough to turn a page.
    drag(pages, -pages->getContentSize().width * 0.3f);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1u);
    drag(pages, pages->getContentSize().width * 0.3f);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0u);
    tapOn(diary->getLayoutRoot()->getChildByName("button_back"));
    run(0.2);
    EXPECT_EQ(opened<StoryLayer>(), nullptr);
    EXPECT_EQ(host.screens, (std::vector<std::string>{"Memo", "Record", "Story"}));
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

} // namespace
