// What covers the room takes the touches on it: on the shipped room, main UI
// and menus, a tap and a drag on the empty part of every menu and screen
// reach neither the cat behind it, nor the hairballs on the floor, nor the
// room's share buttons. The tab bar above stays live.

#include "model/GameData.h"
#include "platform/SNSLauncher.h"
#include "room/GameRules.h"
#include "room/Hairball.h"
#include "room/MainRoomLayer.h"
#include "support/FakeHostActivity.h"
#include "support/UiFixture.h"
#include "ui/MainUILayer.h"

#include "engine/base/Clock.h"
#include "engine/core/BackButton.h"

#include <string>
#include <vector>

namespace {

struct Cover {
    const char* what;
    std::vector<std::string> opening;  // the buttons pressed, in order
    // Points on it where none of its buttons or lists is; the room's cat,
    // floor or share buttons lie beneath some of them.
    std::vector<engine::Vec2> empty;
    // It hides the room but for its edges: the room stands still in the
    // picture while it is up.
    bool roomFrozen = false;
};

std::ostream& operator<<(std::ostream& out, const Cover& cover) { return out << cover.what; }

// What a touch that reached the room would have changed.
struct Room {
    InfInt taps;
    InfInt balance;
    std::size_t lying = 0;
    std::size_t shares = 0;
    bool operator==(const Room&) const = default;
};

void PrintTo(const Room& room, std::ostream* out) {
    *out << "taps " << room.taps.toString() << ", balance " << room.balance.toString() << ", " << room.lying
         << " hairballs lying, " << room.shares << " shares";
}

class CoveredRoomTest : public testsupport::UiTest, public ::testing::WithParamInterface<Cover> {
protected:
    void SetUp() override {
        UiTest::SetUp();
        data().tutorialStep = 5;                                        // no tutorial page
        getStoryData(0).isOpen = true;                                   // the diary can open
        data().lastBackgroundTime = engine::Clock::now() - 3 * 3600.0;  // a floor full of hairballs
        room = MainRoomLayer::create(&rules);
        ASSERT_TRUE(room);
        scene->addChild(room);
        const engine::RefPtr<MainUILayer> layer = MainUILayer::create(&rules);
        ASSERT_TRUE(layer);
        layer->setRoom(room.get());
        scene->addChild(layer);
        rules.awayReport.reset();  // the card of the return is a test of its own
        run(12);
    }
    void TearDown() override {
        SNSLauncher::onEnterForeground();  // drops a share the test started
        room.reset();
        UiTest::TearDown();
    }

    Room seen() const {
        Room now{data().recordData.tapCount, data().currentHoldProduction};
        for (const auto& hairball : room->getHairballPool().getHairballs()) {
            now.lying += hairball->state == Hairball::kHairballStateLying;
        }
        for (const auto& event : host.events) now.shares += event.action == "Boost";
        return now;
    }
    std::vector<engine::Vec2> lyingHairballs() const {
        std::vector<engine::Vec2> at;
        for (const auto& hairball : room->getHairballPool().getHairballs()) {
            if (hairball->state == Hairball::kHairballStateLying) at.push_back(hairball->getPosition());
        }
        return at;
    }

    testsupport::FakeHostActivity host;
    GameRules rules;
    engine::RefPtr<MainRoomLayer> room;
};

TEST_P(CoveredRoomTest, ATapAndADragOnItsEmptyPartChangeNothingInTheRoom) {
    for (const std::string& button : GetParam().opening) {
        ASSERT_TRUE(press(button)) << button;
        settle();
    }
    const engine::RefPtr<engine::Node> onCat = engine::retained(room->getCatInfo(room->getCurrentCatIndex()).tapArea);
    ASSERT_FALSE(lyingHairballs().empty()) << "the floor has hairballs to sweep";
    const Room before = seen();

    for (const engine::Vec2 empty : GetParam().empty) {
        testsupport::tapAt(empty);
        settle();
    }
    // From the empty part, a stroke over every hairball on the floor, past the
    // cat.
    std::vector<engine::Vec2> stroke{GetParam().empty.front()};
    for (const engine::Vec2 hairball : lyingHairballs()) stroke.push_back(hairball);
    stroke.push_back(testsupport::middleOf(*onCat));
    testsupport::strokeThrough(stroke);
    settle();
    EXPECT_EQ(seen(), before);

    ASSERT_TRUE(press("button_home")) << "the tab bar stays live";
}

TEST_P(CoveredRoomTest, ThePagesThatHideTheRoomFreezeItsPictureUntilTheyHaveGone) {
    EXPECT_FALSE(room->isDrawingFrozen());
    for (const std::string& button : GetParam().opening) {
        ASSERT_TRUE(press(button)) << button;
        settle();
    }
    EXPECT_EQ(room->isDrawingFrozen(), GetParam().roomFrozen);
    // Back: the page (or the menu) goes.
    ASSERT_TRUE(engine::BackButton::instance().press());
    settle();
    EXPECT_FALSE(room->isDrawingFrozen());
}

INSTANTIATE_TEST_SUITE_P(
    EveryMenuAndScreen, CoveredRoomTest,
    ::testing::Values(Cover{"the cat menu", {"button_cat"}, {{200, 1010}}},
                      Cover{"the goods menu", {"button_item"}, {{200, 1010}}},
                      Cover{"the notebook", {"button_memo"}, {{360, 495}, {655, 1130}}},
                      Cover{"the record sheet", {"button_memo", "button_record"}, {{10, 300}, {701, 1130}}, true},
                      Cover{"the diary", {"button_memo", "button_diary"}, {{10, 300}, {701, 1130}}, true},
                      Cover{"the how-to", {"button_memo", "button_howto"}, {{10, 300}, {701, 1130}}, true},
                      Cover{"the credits", {"button_memo", "button_license"}, {{10, 300}, {701, 1130}}, true},
                      Cover{"the rearranging screen", {"button_memo", "button_rearrange"}, {{10, 300}}}));

} // namespace
