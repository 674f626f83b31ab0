// The cat menu on the shipped layouts with a parameter file of the test:
// what each entry shows in each state, buying and levelling up, choosing the
// room's cat, the moods drawn at each showing and the away-cat bonus.

#include "MenuTestSupport.h"

#include "ui/CatMenuLayer.h"
#include "ui/GoodsMenuLayer.h"

#include "model/CatRules.h"
#include "model/Persistence.h"
#include "support/FakeHostActivity.h"
#include "support/LogCapture.h"
#include "util/StringUtils.h"
#include "ui/IncomeLine.h"

#include "engine/ui/Button.h"

namespace menutest {
namespace {

// Drives the real cat menu with touches and compares its widgets with the shared game data.
// catParam() builds the parameter file; open() writes it, creates the menu from it, adds it to the
// scene and enables its buttons. Tests then act through buy(), select() or raw touches, or change
// the model directly and let a frame pass so that the entries follow. Cat states that affect the
// moods must be set before open(), since the moods are drawn when the menu is shown. Tests that
// check saving reset the game data and load it again.
std::string catParam(int normalRate) {
    // The leading dict holds what is common to the entries: the name, price and explanation shown
    // for cats still secret, and the rate that decides between the first two moods.
    std::string xml = "<cats><dict><secretDisplayName>Someone new</secretDisplayName><secretPrice>hidden price</secretPrice>"
                      "<secretExplanation>Who could it be?</secretExplanation><catStatusNormalRate>" +
                      std::to_string(normalRate) + "</catStatusNormalRate></dict>";
    // One record for each cat is needed, because the menu refuses a file with too few of them. The
    // index in every name and message lets a test tell whose text an entry shows.
    for (int i = 0; i < GameData::kCatNum; ++i) {
        const std::string n = std::to_string(i);
        // The three pictures and messages are in the order of the status values: status 0 shows
        // roomPicture(1) and "is fine", 1 shows roomPicture(2) and "dozes", 2 shows roomPicture(3)
        // and "is out".
        xml += "<filter><index>" + n + "</index><displayName>Cat " + n + "</displayName><iconFileName>" + roomPicture(1) +
               "</iconFileName><iconFileName2>" + roomPicture(2) + "</iconFileName2><iconFileName3>" + roomPicture(3) +
               "</iconFileName3><catStatusMsg>cat " + n + " is fine</catStatusMsg><catStatusMsg2>cat " + n +
               " dozes</catStatusMsg2><catStatusMsg3>cat " + n + " is out</catStatusMsg3></filter>";
    }
    return xml + "</cats>";
}

class CatMenuTest : public MenuTest {
protected:
    // The default rate of 100 gives status 0 to every cat that is not away, so tests that are not
    // about moods do not depend on a random draw.
    void open(int normalRate = 100) {
        writeParam("cat_param.xml", catParam(normalRate));
        menu = CatMenuLayer::create();
        ASSERT_TRUE(menu);
        scene->addChild(menu);
        list = menu->getListView();
        // Presses buy only while the menu's buttons are enabled; PressesThatMustNotBuyDoNothing
        // switches them off again to show it.
        menu->setEnableButton(true);
        frame();
    }

    std::string icon(int entry) const { return picture(entry, "cat_icon"); }
    void buy(int cat) { press(list, menu->getBuyButton(cat)); }
    void select(int cat) { press(list, menu->getSelectArea(cat)); }

    // A cat that joined just now.
    static void unlock(int cat, int level) {
        getCatData(cat).isUnlock = true;
        // A time of a day ago or more would make the cat away when the menu opens, and so change
        // its picture and its message.
        getCatData(cat).lastSelectTime = engine::Clock::now();
        setCatLevel(cat, level);
    }

    engine::RefPtr<CatMenuLayer> menu;
};

TEST_F(CatMenuTest, EntriesFollowTheStateOfEachCat) {
    // Cat 0 at level 1 lives in the room; cat 1 is offered; cat 2 is
    // offered too; cat 3 waits behind the locked cat 2; cat 5 is at the top
    // level.
    unlock(4, 10);
    unlock(5, GameData::kCatLevelMax);
    // The balance is far above the prices in play, so a button expected to be inactive is inactive
    // for another reason than money.
    data().currentHoldProduction = amount("1000000000000");
    open();

    // One row is the complete expected look of an entry. buyShown and buyActive are separate
    // because a button can be visible and still refuse presses, as for cat 5 at the top level.
    struct Row {
        int cat;
        std::string name;
        bool level, buyShown, buyActive, maxCaption, price, selectable, selectMark;
    };
    // Cat 4 is the unusual row: it is unlocked and selectable and shows its price, yet its button
    // is hidden, with the locked cat 3 before it. Cat 5 follows an unlocked cat and keeps its
    // button, with the caption of the top level in place of the price.
    const Row rows[] = {
        {0, "Cat 0", true, true, true, false, true, false, true},
        {1, "Someone new", false, true, true, false, true, false, false},
        {3, "Someone new", false, false, false, false, true, false, false},
        {4, "Cat 4", true, false, false, false, true, true, false},
        {5, "Cat 5", true, true, false, true, false, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("cat " + std::to_string(row.cat));
        EXPECT_EQ(text(row.cat, "text_name"), row.name);
        EXPECT_EQ(shown(row.cat, "text_level_value"), row.level);
        EXPECT_EQ(shown(row.cat, "text_level"), row.level);
        EXPECT_EQ(shown(row.cat, "text_next_level"), row.level);
        engine::Button* button = menu->getBuyButton(row.cat);
        EXPECT_EQ(button->isVisible(), row.buyShown);
        // Taking touches and looking active are separate properties of the button, so both are
        // compared with the same column: a button must not look pressable when it is not.
        EXPECT_EQ(button->isEnabled(), row.buyActive);
        EXPECT_EQ(button->isBright(), row.buyActive);
        EXPECT_EQ(shown(row.cat, "text_max_level"), row.maxCaption);
        EXPECT_EQ(shown(row.cat, "text_price_value"), row.price);
        EXPECT_EQ(shown(row.cat, "kedama"), row.price);
        // Only an unlocked cat that is not already in the room can be chosen, so cat 0 carries the
        // mark but its area is off.
        EXPECT_EQ(menu->getSelectArea(row.cat)->isTouchEnabled(), row.selectable);
        EXPECT_EQ(shown(row.cat, "select_icon"), row.selectMark);
    }
    // Behind a locked cat even the price is a secret.
    EXPECT_EQ(text(2, "text_price_value"), "hidden price");
    // Cat 1 follows the unlocked cat 0, so its real price is shown although its name is still
    // secret.
    EXPECT_EQ(text(1, "text_price_value"), util::toCommaValueStr(getCatData(1).effectedPrice.toString()));
    EXPECT_EQ(text(5, "text_level_value"), "300");
    EXPECT_EQ(text(1, "text_status"), "Who could it be?");
    EXPECT_EQ(text(1, "text_explanation_data_1"), "");
}

TEST_F(CatMenuTest, BuyingALockedCatBringsItIntoTheRoomAndSaves) {
    // Five more than the price: the 5 left after the purchase proves that exactly the price was
    // taken, once.
    data().currentHoldProduction = getCatData(1).effectedPrice + 5;
    open();
    // The picture of the button tells the two purchases apart: a locked cat has the buy picture,
    // and after the purchase the same button carries the level-up pictures.
    EXPECT_EQ(menu->getBuyButton(1)->getNormalFile(), "image_ext/ui/cat/en/button_buy_on.png");

    buy(1);
    EXPECT_EQ(data().currentCatIndex, 1);
    EXPECT_TRUE(getCatData(1).isUnlock);
    EXPECT_EQ(getCatData(1).level, 1);
    EXPECT_EQ(data().currentHoldProduction, InfInt(5));
    EXPECT_EQ(effectsPlayed(CatMenuLayer::kLevelUpSound), 1);

    frame();
    EXPECT_EQ(text(1, "text_name"), "Cat 1");
    EXPECT_EQ(icon(1), roomPicture(1));
    EXPECT_EQ(menu->getBuyButton(1)->getNormalFile(), "image/ui/cat/en/button_levelup_on.png");
    EXPECT_EQ(menu->getBuyButton(1)->getDisabledFile(), "image/ui/cat/en/button_levelup_off.png");
    EXPECT_TRUE(shown(1, "select_icon"));
    EXPECT_FALSE(shown(0, "select_icon"));
    // The next cat is now offered with its real price.
    EXPECT_EQ(text(2, "text_price_value"), util::toCommaValueStr(getCatData(2).effectedPrice.toString()));

    // What was saved is what the menu shows.
    resetGameData();
    // The data in memory has just been reset, so an unlocked cat 1 in the room can come only from
    // the save that the purchase made.
    ASSERT_TRUE(loadGameDataV1());
    EXPECT_TRUE(getCatData(1).isUnlock);
    EXPECT_EQ(getCatData(1).level, 1);
    EXPECT_EQ(data().currentCatIndex, 1);
}

TEST_F(CatMenuTest, LevellingUpTheRoomsCatShowsTheNewLevelAndProduction) {
    data().currentHoldProduction = amount("1000000000");
    open();
    buy(0);
    EXPECT_EQ(getCatData(0).level, 2);
    EXPECT_EQ(text(0, "text_level_value"), "2");
    // The production figures belong to the data panel, so it is switched on and a frame passes
    // before they are read. They are compared with the model after the level-up, not with fixed
    // numbers.
    data().isShowData = true;
    frame();
    EXPECT_EQ(text(0, "text_explanation_data_1"), util::toCommaValueStr(getCatData(0).tapPoint.toString()));
    EXPECT_EQ(text(0, "text_explanation_data_2"), util::toCommaValueStr(getCatData(0).autoPoint.toString()));
    EXPECT_EQ(text(0, "text_price_value"), util::toCommaValueStr(getCatData(0).effectedPrice.toString()));
    EXPECT_EQ(effectsPlayed(CatMenuLayer::kLevelUpSound), 1);
}

// A discount of goods that finish while the menu is shown lowers what the
// button takes: the price shown follows at once, never charging less than
// it says.
TEST_F(CatMenuTest, APriceThatChangesWhileTheMenuIsShownIsShownOnTheNextFrame) {
    data().currentHoldProduction = amount("1000000000");
    open();
    // The prices are written straight into the model with no purchase or level change, so the new
    // text can only come from the menu looking at the model again.
    getCatData(0).effectedPrice = amount("12345");
    getCatData(1).effectedPrice = amount("67890");
    frame();
    EXPECT_EQ(text(0, "text_price_value"), "12,345");
    EXPECT_EQ(text(1, "text_price_value"), "67,890");
    EXPECT_EQ(text(2, "text_price_value"), "hidden price") << "a cat not yet offered keeps the secret price";
    buy(0);
    // The charge must equal the price on screen: 1,000,000,000 less 12,345 leaves 999,987,655.
    EXPECT_EQ(data().currentHoldProduction, amount("1000000000") - amount("12345"));
}

TEST_F(CatMenuTest, LevellingUpAnotherCatLeavesTheRoomsCatInTheRoom) {
    unlock(1, 5);
    data().currentHoldProduction = amount("1000000000");
    open();
    buy(1);
    EXPECT_EQ(getCatData(1).level, 6);
    // Buying a locked cat moves it into the room, but a level for a cat already unlocked must not:
    // cat 1 goes from 5 to 6 while cat 0 stays.
    EXPECT_EQ(data().currentCatIndex, 0);
    // Choosing a cat plays this sound, so its absence shows that the press on the button was not
    // also taken as a press on the select area.
    EXPECT_EQ(effectsPlayed("sound/se/tap.wav"), 0);
}

TEST_F(CatMenuTest, ADragThatStartsOnAButtonScrollsTheListAndBuysNothing) {
    data().currentHoldProduction = amount("1000000000");
    open();
    const engine::Vec2 start = reach(list, menu->getBuyButton(0));
    director().getTouchInput().touchesBegan({{0, start}});
    // Ten moves of 25 each end at 250, the point where the finger is then released. A frame after
    // each move lets the list follow the drag step by step.
    for (int step = 1; step <= 10; ++step) {
        director().getTouchInput().touchesMoved({{0, start + engine::Vec2(0, 25.0f * static_cast<float>(step))}});
        frame();
    }
    director().getTouchInput().touchesEnded({{0, start + engine::Vec2(0, 250)}});
    // The finger travelled 250; the check asks only for more than 200, so the list may lose a
    // little of the way before it starts to follow.
    EXPECT_GT(list->getScrollOffset(), 200);
    EXPECT_EQ(getCatData(0).level, 1);
    EXPECT_EQ(effectsPlayed(CatMenuLayer::kLevelUpSound), 0);
}

TEST_F(CatMenuTest, PressesThatMustNotBuyDoNothing) {
    // One hairball short is the nearest balance that must still refuse the purchase.
    data().currentHoldProduction = getCatData(1).effectedPrice - 1;
    open();
    buy(1);
    EXPECT_FALSE(getCatData(1).isUnlock);
    EXPECT_EQ(data().currentCatIndex, 0);
    EXPECT_EQ(effectsPlayed(CatMenuLayer::kLevelUpSound), 0);

    // Enough hairballs, but the menu is sliding: its buttons are off.
    data().currentHoldProduction = amount("1000000000");
    // This frame lets the entry take in the new balance before the buttons go off, so only
    // setEnableButton(false) can be what stops the press below.
    frame();
    menu->setEnableButton(false);
    buy(1);
    EXPECT_FALSE(getCatData(1).isUnlock);
    EXPECT_EQ(effectsPlayed(CatMenuLayer::kLevelUpSound), 0);
}

TEST_F(CatMenuTest, ASecondButtonWhileOneIsHeldDoesNothing) {
    data().currentHoldProduction = amount("1000000000");
    open();
    const engine::Vec2 first = reach(list, menu->getBuyButton(0));
    const engine::Vec2 second = reach(list, menu->getBuyButton(1));
    director().getTouchInput().touchesBegan({{0, first}});
    director().getTouchInput().touchesBegan({{1, second}});
    // The second finger goes up while the first still holds its button, and its press must be
    // dropped, not kept for later.
    director().getTouchInput().touchesEnded({{1, second}});
    EXPECT_FALSE(getCatData(1).isUnlock);
    // The ignored second touch must not spoil the first: its release still buys the level for cat
    // 0.
    director().getTouchInput().touchesEnded({{0, first}});
    EXPECT_EQ(getCatData(0).level, 2);
    // Once the first is let go the others answer again.
    frame();
    buy(1);
    EXPECT_TRUE(getCatData(1).isUnlock);
}

TEST_F(CatMenuTest, ShowingTheMenuReportsItsScreen) {
    // The fake host has to exist before open(), because showing the menu is what sends the report
    // it records.
    testsupport::FakeHostActivity host;
    open();
    ASSERT_EQ(host.screens.size(), 1u);
    EXPECT_TRUE(host.screens[0].ends_with("CatMenu")) << host.screens[0];
}

TEST_F(CatMenuTest, TheNormalRateDecidesEveryMoodButAway) {
    for (int cat = 1; cat < GameData::kCatNum; ++cat) unlock(cat, 1);
    // Only the two ends of the rate are tried, since there the draw has a single possible outcome:
    // 0 gives status 1 to every cat and 100 gives status 0.
    for (const int rate : {0, 100}) {
        SCOPED_TRACE("catStatusNormalRate " + std::to_string(rate));
        open(rate);
        const int expected = rate == 100 ? 0 : 1;
        for (int cat = 0; cat < GameData::kCatNum; ++cat) {
            EXPECT_EQ(getCatData(cat).status, expected);
            EXPECT_EQ(icon(cat), roomPicture(1 + expected));
            EXPECT_EQ(text(cat, "text_status"), "cat " + std::to_string(cat) + (rate == 100 ? " is fine" : " dozes"));
        }
        // The next open() creates another menu in the same scene, so the old one is taken out
        // first.
        menu->removeFromParent();
    }
}

TEST_F(CatMenuTest, ACatLeftAloneForADayIsAwayButNeverTheRoomsCat) {
    unlock(1, 1);
    unlock(2, 1);
    // Three cases around the limit: cat 0 has waited ten days but is in the room, cat 1 has waited
    // exactly a day and is away, and cat 2 is a minute short of a day and is not.
    getCatData(0).lastSelectTime = kStartTime - 10 * kDay;
    getCatData(1).lastSelectTime = kStartTime - kDay;
    getCatData(2).lastSelectTime = kStartTime - kDay + 60;
    open();
    EXPECT_EQ(menu->getAwayCats(), std::vector<int>{1});
    EXPECT_EQ(getCatData(0).status, 0);
    EXPECT_EQ(getCatData(1).status, 2);
    EXPECT_EQ(getCatData(2).status, 0);
    EXPECT_EQ(icon(1), roomPicture(3));
    EXPECT_EQ(text(1, "text_status"), "cat 1 is out");
}

TEST_F(CatMenuTest, BringingAnAwayCatHomeRefillsHalfTheTapStock) {
    struct Case {
        const char* what;
        int tapStock;
        bool thenChooseAnother;
        int expected;
    };
    // The refill is 100: a stock of 50 becomes 150, while 160 would become 260 and is cut to the
    // full stock.
    const Case cases[] = {
        {"refilled by half", 50, false, 150},
        {"never above the full stock", 160, false, GameData::kTapHairballMax},
        {"not when another cat is chosen after it", 50, true, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case changes the room's cat and the tap stock, so each starts from fresh data.
        resetGameData();
        unlock(1, 1);
        unlock(2, 1);
        getCatData(1).lastSelectTime = engine::Clock::now() - 2 * kDay;
        open();
        data().gameRulesData.tapHairballNum = c.tapStock;
        select(1);
        EXPECT_EQ(data().currentCatIndex, 1);
        // Cat 1 is home for a moment, but cat 2 is the choice that stands when the menu closes, so
        // the bonus is lost and the stock stays at 50.
        if (c.thenChooseAnother) {
            frame();
            select(2);
        }
        // The bonus is paid at closing, not at the choice; only then is it settled which cat
        // stays.
        menu->terminate();
        EXPECT_EQ(data().gameRulesData.tapHairballNum, c.expected);
        // Closing again pays nothing more.
        menu->terminate();
        EXPECT_EQ(data().gameRulesData.tapHairballNum, c.expected);
        menu->removeFromParent();
    }
}

TEST_F(CatMenuTest, SelectingALockedCatOrTheRoomsCatIsNotPossible) {
    open();
    EXPECT_FALSE(menu->getSelectArea(0)->isTouchEnabled());
    EXPECT_FALSE(menu->getSelectArea(1)->isTouchEnabled());
    // The cat is unlocked behind the menu's back while it is open; one frame is enough for its
    // area to start taking touches.
    unlock(1, 1);
    frame();
    EXPECT_TRUE(menu->getSelectArea(1)->isTouchEnabled());
    select(1);
    EXPECT_EQ(data().currentCatIndex, 1);
    EXPECT_EQ(effectsPlayed("sound/se/tap.wav"), 1);
    frame();
    // The choice swaps the two areas: the cat now in the room can no longer be chosen, and the one
    // it replaced can.
    EXPECT_FALSE(menu->getSelectArea(1)->isTouchEnabled());
    EXPECT_TRUE(menu->getSelectArea(0)->isTouchEnabled());
}

TEST_F(CatMenuTest, ReleasingAButtonLeavesTheSelectAreasAsTheMenuSetThem) {
    // The checker switches the other buttons back on at a release; the
    // select areas are the menu's own to switch, so the released buy button
    // must not make the room's cat or a locked cat selectable.
    unlock(2, 1);
    data().currentHoldProduction = amount("1000000000");
    open();
    buy(0);
    EXPECT_EQ(getCatData(0).level, 2);
    EXPECT_FALSE(menu->getSelectArea(0)->isTouchEnabled());
    EXPECT_FALSE(menu->getSelectArea(1)->isTouchEnabled());
    // Cat 2 is unlocked and not in the room, so its area must be on; without this check, a menu
    // that switched off every area would pass.
    EXPECT_TRUE(menu->getSelectArea(2)->isTouchEnabled());
}

TEST_F(CatMenuTest, TheDataPanelSwitchIsSharedWithTheGoodsMenu) {
    open();
    // The goods menu needs a record for each of the goods; an index alone is enough here. The
    // lambda is called on the spot to join the records into the file's text.
    writeParam("goods_param.xml", "<goods><dict/>" + [] {
        std::string records;
        for (int i = 0; i < GameData::kGoodsNum; ++i) records += "<filter><index>" + std::to_string(i) + "</index></filter>";
        return records;
    }() + "</goods>");
    // Created while the panel is still off and added to the scene only after the switch, so it
    // must pick up the shared flag and not just start with the right value.
    auto goods = GoodsMenuLayer::create();
    ASSERT_TRUE(goods);
    EXPECT_FALSE(data().isShowData);
    EXPECT_TRUE(shown(0, "text_status"));
    EXPECT_TRUE(shown(0, "hukidashi_data_off"));
    EXPECT_FALSE(shown(0, "hukidashi_data_on"));

    // The button to press is the one visible while the data is hidden. Pressing it sets the flag
    // in the game data and swaps the two buttons.
    pressOnScreen(menu->getDataPanelSwitch().getDataOffButton());
    EXPECT_TRUE(data().isShowData);
    frame();
    EXPECT_TRUE(shown(0, "hukidashi_data_on"));
    EXPECT_TRUE(shown(0, "text_explanation_data_1"));
    EXPECT_FALSE(shown(0, "text_status"));
    EXPECT_TRUE(menu->getDataPanelSwitch().getDataOnButton()->isVisible());
    EXPECT_FALSE(menu->getDataPanelSwitch().getDataOffButton()->isVisible());

    scene->addChild(goods);
    frame();
    EXPECT_TRUE(goods->getDataPanelSwitch().getDataOnButton()->isVisible());
    EXPECT_FALSE(goods->getDataPanelSwitch().getDataOffButton()->isVisible());
}

TEST_F(CatMenuTest, AParameterFileWithTooFewCatsIsRefused) {
    // The capture must be in place before create(), which both fails and logs. The message gives
    // the number of records found, here 1.
    testsupport::LogCapture log;
    writeParam("cat_param.xml", "<cats><dict/><filter><index>0</index></filter></cats>");
    EXPECT_FALSE(CatMenuLayer::create());
    EXPECT_TRUE(log.contains("setting/en/cat_param.xml: 1 cat records"));
}

} // namespace
// Players could not see what their cats bring in: the header shows it.
TEST_F(CatMenuTest, TheHeaderShowsTheIncomePerTapAndPerSecond) {
    getCatData(0).tapPoint = amount("1234");  // the one cat of a new game, no goods made
    getCatData(0).autoPoint = 1;
    open();
    // The header's texts belong to no entry of the list, so they are searched for by name from the
    // menu's base node.
    const auto words = [this](const char* name) {
        return dynamic_cast<engine::Text*>(menu->getBaseNode()->find(std::string("//") + name))->getString();
    };
    EXPECT_EQ(words("text_income_tap"), "1,234 per tap");
    // An autoPoint of 1 brings in two thirds of a hairball per second, cut after one decimal
    // place: 0.66 shows as 0.6. The 3000 set below gives exactly 2,000.
    EXPECT_EQ(words("text_income_second"), "0.6 per second");
    getCatData(0).autoPoint = 3000;  // a level bought
    frame();
    EXPECT_EQ(words("text_income_second"), "2,000 per second");
    data().gameRulesData.isBoost = true;
    frame();
    EXPECT_EQ(words("text_income_tap"), "2,468 per tap") << "a boost doubles what comes in";
}

// The cases fix the rule of two thirds, cut and not rounded: 4 gives 2.66 and shows 2.6. A whole
// result has no decimal part, as 3 gives 2. The last case has more digits than a double can hold
// exactly, so the sum must be done in big integers.
TEST(IncomeLineTest, AutomaticSheddingPerSecondHasOneDecimalPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0"}, {"1", "0.6"}, {"3", "2"}, {"4", "2.6"}, {"3000", "2,000"},
        {"999999999999999999", "666,666,666,666,666,666"}};
    for (const auto& [perHairball, perSecond] : cases) {
        EXPECT_EQ(IncomeLine::perSecondText(testsupport::amount(perHairball)), perSecond) << perHairball;
    }
}

// A level that goes to 300 wanted 299 taps: holding Level up repeats it,
// faster the longer it is held, while the balance lasts; each level is the
// same purchase (its rule, its save) as a tap.
TEST_F(CatMenuTest, HoldingLevelUpRepeatsFasterAndFasterWhileTheBalanceLasts) {
    // Enough for every repeat of the hold, so the number of levels depends on time alone.
    data().currentHoldProduction = amount("1000000000000");
    open();
    const engine::Vec2 at = reach(list, menu->getBuyButton(0));
    auto& touch = director().getTouchInput();
    touch.touchesBegan({{0, at}});
    run(0.45);
    EXPECT_EQ(getCatData(0).level, 1) << "nothing before the hold is a hold";
    run(0.55);
    const int afterOneSecond = getCatData(0).level;
    EXPECT_EQ(afterOneSecond, 3) << "at 0.5 s and 0.8 s";
    run(1.0);
    const int afterTwoSeconds = getCatData(0).level;
    // The first second bought 2 levels, so the second must buy more than 4: from level 3 to at
    // least 8.
    EXPECT_GT(afterTwoSeconds - afterOneSecond, 2 * (afterOneSecond - 1)) << "the second second buys more";
    touch.touchesEnded({{0, at}});
    // A plain tap buys at its release, so time passes after this one to show that it adds no
    // level.
    run(0.5);
    EXPECT_EQ(getCatData(0).level, afterTwoSeconds) << "the release after repeats adds none";
    resetGameData();
    ASSERT_TRUE(loadGameDataV1());
    EXPECT_EQ(getCatData(0).level, afterTwoSeconds) << "every level was saved as it was bought";
}

TEST_F(CatMenuTest, AHeldLevelUpStopsWhenTheBalanceRunsOutAndATapStillBuysOne) {
    open();
    setCatLevel(0, 1);
    // The balance equals the price exactly, which must be enough; one hairball less is refused in
    // PressesThatMustNotBuyDoNothing.
    data().currentHoldProduction = getCatData(0).effectedPrice;  // one level
    frame();
    buy(0);
    frame();
    EXPECT_EQ(getCatData(0).level, 2);
    data().currentHoldProduction = 0;
    const engine::Vec2 at = reach(list, menu->getBuyButton(0));
    director().getTouchInput().touchesBegan({{0, at}});
    // Repeats begin after half a second, so two seconds would give many; with nothing to pay with,
    // neither they nor the release may raise the level.
    run(2.0);
    director().getTouchInput().touchesEnded({{0, at}});
    frame();
    EXPECT_EQ(getCatData(0).level, 2);
}

} // namespace menutest
