// The goods menu on the shipped layouts with a parameter file of the test:
// an entry from hidden to offered, being made, made and at the top level;
// the seconds left of a making; the effect line written through the record's
// format, and formats that must not be used as such.

#include "MenuTestSupport.h"

#include "ui/GoodsMenuLayer.h"

#include "model/GoodsRules.h"
#include "model/BoostInducement.h"
#include "support/FakeHostActivity.h"
#include "support/LogCapture.h"
#include "util/StringUtils.h"

#include "engine/ui/Button.h"

namespace menutest {
namespace {

// Builds the parameter file: one shared set of "secret" texts for goods not made yet, then a
// record for each goods. Just the second data line of goods 0 can be chosen; the others use
// "+%.1f%%". The texts go into the XML as they are, so the argument must not contain characters
// such as < or & that would break it.
std::string goodsParam(const std::string& data2Of0 = "%.2f%%") {
    std::string xml = "<goods><dict><secretDisplayName>Something new</secretDisplayName><secretPrice>hidden price</secretPrice>"
                      "<secretExplanation>What will it be?</secretExplanation></dict>";
    for (int i = 0; i < GameData::kGoodsNum; ++i) {
        const std::string n = std::to_string(i);
        xml += "<filter><index>" + n + "</index><displayName>Goods " + n + "</displayName><explanation>goods " + n +
               " helps</explanation><explanationData1>line one</explanationData1><explanationData2>" +
               (i == 0 ? data2Of0 : "+%.1f%%") + "</explanationData2><iconFileName>" + roomPicture(i + 1) +
               "</iconFileName></filter>";
    }
    return xml + "</goods>";
}

// Each test sets the goods and the amount held first, then calls open(), acts, and lets a frame
// pass before it reads an entry back.
class GoodsMenuTest : public MenuTest {
protected:
    // Returns void because it uses ASSERT. State that the menu should show from the start has to
    // be set before this call.
    void open(const std::string& data2Of0 = "%.2f%%") {
        // The file must be written before the layer is created, so that the menu is built from the
        // test's records.
        writeParam("goods_param.xml", goodsParam(data2Of0));
        menu = GoodsMenuLayer::create();
        ASSERT_TRUE(menu);
        scene->addChild(menu);
        list = menu->getListView();
        menu->setEnableButton(true);
        frame();
    }

    // Presses the button as a player would. Whether a making starts is up to the menu, so tests
    // check isMakingGoods() afterwards.
    void make(int goods) { press(list, menu->getMakeButton(goods)); }
    // Puts a goods straight into the finished state without paying or waiting. Unlock flag and
    // level are set together, as a made goods has both.
    static void made(int goods, int level) {
        getGoodsData(goods).isUnlock = true;
        setGoodsLevel(goods, level);
    }

    engine::RefPtr<GoodsMenuLayer> menu;
};

TEST_F(GoodsMenuTest, EntriesFollowTheStateOfEachGoods) {
    made(0, 3);
    made(1, GameData::kGoodsLevelMax);
    made(2, 1);
    // Far more than the prices here, so an inactive button in the table comes from the state of
    // the goods and not from a lack of money. It is set before makeGoods(2).
    data().currentHoldProduction = amount("1000000000000");
    makeGoods(2);
    open();

    // One row for each state an entry can be in. Goods 3 is the first one never made, so it is
    // offered under its secret name, and goods 4 behind it shows its secret price with no button
    // at all.
    struct Row {
        int goods;
        const char* what;
        bool count, button, buttonActive, maxCaption, price, time, making;
    };
    const Row rows[] = {
        {0, "made and offered again", true, true, true, false, true, false, false},
        {1, "at the top level", true, true, false, true, false, false, false},
        {2, "being made", true, false, false, false, false, true, true},
        {3, "offered for the first time", false, true, true, false, true, false, false},
        {4, "hidden behind goods 3", false, false, false, false, true, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(shown(row.goods, "text_num"), row.count);
        EXPECT_EQ(shown(row.goods, "text_num_value"), row.count);
        engine::Button* button = menu->getMakeButton(row.goods);
        EXPECT_EQ(button->isVisible(), row.button);
        // A hidden button must be inactive as well, so the check runs for each row, not just for
        // those where the button is visible.
        EXPECT_EQ(button->isEnabled(), row.buttonActive);
        EXPECT_EQ(button->isBright(), row.buttonActive);
        EXPECT_EQ(shown(row.goods, "text_max_level"), row.maxCaption);
        EXPECT_EQ(shown(row.goods, "text_price_value"), row.price);
        EXPECT_EQ(shown(row.goods, "kedama"), row.price);
        EXPECT_EQ(shown(row.goods, "text_time"), row.time);
        EXPECT_EQ(shown(row.goods, "text_time_sec"), row.time);
        EXPECT_EQ(shown(row.goods, "text_time_value"), row.time);
        EXPECT_EQ(shown(row.goods, "making"), row.making);
    }
    EXPECT_EQ(text(1, "text_num_value"), "100");
    EXPECT_EQ(text(2, "text_time_value"), "30");
    // An offered goods keeps its name and explanation secret until it has been made once; goods 0,
    // already made, shows its own.
    EXPECT_EQ(text(3, "text_name"), "Something new");
    EXPECT_EQ(text(3, "text_explanation"), "What will it be?");
    EXPECT_EQ(text(4, "text_price_value"), "hidden price");
    EXPECT_EQ(text(0, "text_name"), "Goods 0");
}

TEST_F(GoodsMenuTest, TheNextGoodsStaysHiddenUntilTheOneBeforeIsMadeOnce) {
    data().currentHoldProduction = amount("1000000000000");
    open();
    // Nothing has been made yet, so goods 0 is on offer and goods 1 is hidden behind it.
    EXPECT_TRUE(menu->getMakeButton(0)->isVisible());
    EXPECT_EQ(text(0, "text_name"), "Something new");
    EXPECT_FALSE(menu->getMakeButton(1)->isVisible());
    EXPECT_EQ(text(1, "text_price_value"), "hidden price");

    make(0);
    EXPECT_TRUE(isMakingGoods(0));
    frame();
    EXPECT_FALSE(menu->getMakeButton(0)->isVisible());
    EXPECT_TRUE(shown(0, "making"));
    EXPECT_EQ(text(0, "text_time_value"), "30");
    EXPECT_EQ(effectsPlayed("sound/se/tap.wav"), 1);
    // Starting goods 0 is not enough to reveal goods 1; that waits until the making has finished.
    EXPECT_FALSE(menu->getMakeButton(1)->isVisible());

    // The main UI finishes the making once its time is over.
    engine::Clock::advance(kGoodsMakeTime);
    ASSERT_TRUE(isMakeFinish(0));
    // The test takes the part of the main UI, which is not running here. Without this call the
    // making would be over but the level would not rise.
    levelUpGoods(0);
    frame();
    EXPECT_EQ(text(0, "text_name"), "Goods 0");
    EXPECT_EQ(picture(0, "goods_icon"), roomPicture(1));
    EXPECT_EQ(text(0, "text_num_value"), "1");
    EXPECT_EQ(text(0, "text_explanation"), "goods 0 helps");
    EXPECT_TRUE(menu->getMakeButton(1)->isVisible());
    // Goods 1 now shows its real price with commas in place of the secret one, but still hides its
    // name, since it has not been made itself.
    EXPECT_EQ(text(1, "text_price_value"), util::toCommaValueStr(getGoodsData(1).effectedPrice.toString()));
    EXPECT_EQ(text(1, "text_name"), "Something new");
}

TEST_F(GoodsMenuTest, AnUnaffordableMakingDoesNothing) {
    // One less than the price is the closest amount that must still be refused.
    data().currentHoldProduction = getGoodsData(0).effectedPrice - 1;
    open();
    make(0);
    EXPECT_FALSE(isMakingGoods(0));
    // The amount must be untouched too: a refused making may not take a part payment.
    EXPECT_EQ(data().currentHoldProduction, getGoodsData(0).effectedPrice - 1);
    EXPECT_EQ(effectsPlayed("sound/se/tap.wav"), 0);
}

TEST_F(GoodsMenuTest, TheSecondsLeftAreRoundedUp) {
    data().currentHoldProduction = amount("1000000000000");
    open();
    make(0);
    struct Case {
        double left;
        const char* shows;
    };
    for (const Case c : {Case{29.3, "30"}, Case{15.0, "16"}, Case{0.5, "1"}}) {
        SCOPED_TRACE(c.left);
        // The clock moves by the difference between the time left now and the time wanted. From
        // 29.3 to 15.0 that is 14.3 seconds. As the clock goes forward here, the cases must be
        // listed from most time left to least.
        engine::Clock::advance(getMakeWaitTime(0) - c.left);
        // A tick of zero length updates the menu without adding frame time, so the fraction set up
        // by the clock is what gets shown. 15.0 is expected as 16, the same way that 29.3 gives 30
        // and 0.5 gives 1.
        director().tick(0);
        EXPECT_EQ(text(0, "text_time_value"), c.shows);
    }
}

// A making dated far ahead (the clock was set back, or a save says so) has
// more seconds left than an int holds: it shows the most an int does.
TEST_F(GoodsMenuTest, AMakingFarAheadShowsItsSecondsWithoutOverflow) {
    data().currentHoldProduction = amount("1000000000000");
    open();
    make(0);
    // The start lies 4,000,000,000 seconds ahead, beyond the 2,147,483,647 that a 32-bit int can
    // hold. Converting such a value without a limit would be undefined behaviour.
    getGoodsData(0).makeStartTime = engine::Clock::now() + 4.0e9;
    director().tick(0);
    EXPECT_EQ(text(0, "text_time_value"), "2147483647");
}

TEST_F(GoodsMenuTest, ChangedPricesReachEveryEntry) {
    // Goods 4 lowers the price of every goods; finishing it re-prices all.
    for (int goods = 0; goods < 4; ++goods) made(goods, 1);
    made(4, 1);
    open();
    // A copy, not a reference, so it keeps the old price when the level changes.
    const InfInt before = getGoodsData(0).effectedPrice;
    // The level changes while the menu is open, and a single frame must carry the new price into
    // the entry of another goods.
    setGoodsLevel(4, 40);
    frame();
    // Makes sure that the price really fell. Otherwise the text would match even if the menu had
    // never updated it.
    ASSERT_LT(getGoodsData(0).effectedPrice, before);
    EXPECT_EQ(text(0, "text_price_value"), util::toCommaValueStr(getGoodsData(0).effectedPrice.toString()));
}

TEST_F(GoodsMenuTest, TheOpenMenuReportsItsScreenAndRunsTheGoodsBoostPrompt) {
    // Created before open(), so that the screen reported on opening is caught.
    testsupport::FakeHostActivity host;
    open();
    ASSERT_EQ(host.screens.size(), 1u);
    EXPECT_TRUE(host.screens[0].ends_with("GoodsMenu")) << host.screens[0];

    requestGoodsBoostInducement();
    // One frame must turn the request into a running prompt and clear the request flag, so the
    // same request does not start it again.
    frame();
    EXPECT_TRUE(data().isGoodsBoostInducement);
    EXPECT_FALSE(data().isGoodsBoostInducementRequest);
    // These 660 frames outlast the prompt, which must end by itself without a tap.
    for (int i = 0; i < 11 * 60; ++i) frame();
    EXPECT_FALSE(data().isGoodsBoostInducement);
}

TEST_F(GoodsMenuTest, TheEffectLineIsWrittenThroughTheRecordsFormat) {
    made(0, 1);
    // A fixed value makes the expected text certain: -1.89 through "%.2f%%" gives "-1.89%", with
    // %% coming out as a single percent sign.
    getGoodsData(0).effectValue = -1.89f;
    // With this flag set the entry shows its two data lines in place of the explanation, which is
    // why text_explanation has to be hidden below.
    data().isShowData = true;
    open();
    EXPECT_EQ(text(0, "text_explanation_data_2"), "-1.89%");
    EXPECT_EQ(text(0, "text_explanation_data_1"), "line one");
    EXPECT_TRUE(shown(0, "hukidashi_data_on"));
    EXPECT_FALSE(shown(0, "text_explanation"));
}

TEST_F(GoodsMenuTest, AFormatThatIsNotOneNumberIsShownAsWritten) {
    made(0, 1);
    // The capture starts before open(), because the format is judged while the menu is being
    // built.
    testsupport::LogCapture log;
    open("%s and %n");
    EXPECT_EQ(text(0, "text_explanation_data_2"), "%s and %n");
    // The log names the language's file and the record, so whoever edits the data can find the
    // text that was refused as a format.
    EXPECT_TRUE(log.contains("setting/en/goods_param.xml: record 0"));
}

} // namespace
} // namespace menutest
