// A player's first purchases, headless on the shipped room and menus: time
// away and taps on the cat fill the floor, a sweep gathers it all, then the
// cat menu levels cat 0 up and brings cat 1 into the room, and the goods menu
// starts a making that counts down to its end. What was saved is what was
// played.

#include "MenuTestSupport.h"

#include "ui/CatMenuLayer.h"
#include "ui/GoodsMenuLayer.h"

#include "model/GoodsRules.h"
#include "room/GameRules.h"
#include "room/Hairball.h"
#include "room/MainRoomLayer.h"

#include "engine/ui/Button.h"

namespace menutest {
namespace {

class MenuFlowTest : public MenuTest {
protected:
    // One stroke over every hairball lying on the floor.
    void sweepFloor() {
        std::vector<engine::Vec2> stroke;
        for (const auto& h : room->getHairballPool().getHairballs()) {
            if (h->state == Hairball::kHairballStateLying) stroke.push_back(h->getPosition());
        }
        ASSERT_FALSE(stroke.empty());
        stroke.insert(stroke.begin(), stroke.front() + engine::Vec2(-30, 0));
        testsupport::strokeThrough(stroke);
        run(1.5);
    }

    GameRules rules;
    engine::RefPtr<MainRoomLayer> room;
};

TEST_F(MenuFlowTest, EarnBuyAndMakeThenTheSaveMatches) {
    // Three hours away fill the floor as the game starts.
    data().lastBackgroundTime = engine::Clock::now() - 3 * 3600.0;
    room = MainRoomLayer::create(&rules);
    ASSERT_TRUE(room);
    scene->addChild(room);
    run(12);
    const engine::Node* tapArea = room->getCatInfo(room->getCurrentCatIndex()).tapArea;
    const engine::Vec2 onCat =
        tapArea->convertToWorldSpace({tapArea->getContentSize().width / 2, tapArea->getContentSize().height / 2});
    for (int i = 0; i < 30; ++i) {
        testsupport::tapAt(onCat);
        run(0.4);
    }
    run(1.5);
    sweepFloor();
    const InfInt earned = data().currentHoldProduction;
    ASSERT_GT(earned, getCatData(0).effectedPrice + getCatData(1).effectedPrice + getGoodsData(0).effectedPrice);

    // The cat menu: cat 0 one level up, then cat 1 joins and moves in.
    auto cats = CatMenuLayer::create();
    ASSERT_TRUE(cats);
    scene->addChild(cats);
    cats->setEnableButton(true);
    list = cats->getListView();
    frame();
    const InfInt levelUpPrice = getCatData(0).effectedPrice;
    press(list, cats->getBuyButton(0));
    const InfInt joinPrice = getCatData(1).effectedPrice;
    press(list, cats->getBuyButton(1));
    frame();
    EXPECT_EQ(getCatData(0).level, 2);
    EXPECT_EQ(getCatData(1).level, 1);
    EXPECT_EQ(text(1, "text_level_value"), "1");
    cats->setEnableButton(false);
    cats->terminate();
    cats->setVisible(false);
    // Back home, the room shows the cat chosen.
    room->changeCat();
    EXPECT_EQ(room->getCurrentCatIndex(), 1);

    // The goods menu: goods 0 is made, its seconds count down.
    auto goods = GoodsMenuLayer::create();
    ASSERT_TRUE(goods);
    scene->addChild(goods);
    goods->setEnableButton(true);
    list = goods->getListView();
    frame();
    const InfInt makePrice = getGoodsData(0).effectedPrice;
    press(list, goods->getMakeButton(0));
    frame();
    EXPECT_EQ(text(0, "text_time_value"), "30");
    run(10);
    EXPECT_EQ(text(0, "text_time_value"), "20");
    run(20);
    ASSERT_TRUE(isMakeFinish(0));
    EXPECT_EQ(data().currentHoldProduction, earned - levelUpPrice - joinPrice - makePrice);

    // Saved at the making: the levels and the balance paid.
    const InfInt balance = data().currentHoldProduction;
    resetGameData();
    ASSERT_TRUE(loadGameDataV1());
    EXPECT_EQ(getCatData(0).level, 2);
    EXPECT_TRUE(getCatData(1).isUnlock);
    EXPECT_EQ(data().currentCatIndex, 1);
    EXPECT_TRUE(isMakingGoods(0));
    EXPECT_EQ(data().currentHoldProduction, balance);
}

} // namespace
} // namespace menutest
