// The menus as they ship, in every language: both build from the data
// folder with no complaint (every node, picture and effect format is
// there), every entry has a name and its own icon, and every goods' effect
// line is a number.

#include "MenuTestSupport.h"

#include "ui/CatMenuLayer.h"
#include "ui/GoodsMenuLayer.h"

#include "engine/base/Language.h"
#include "model/CatRules.h"
#include "model/GoodsRules.h"
#include "support/LogCapture.h"
#include "util/AmountFit.h"
#include "support/TextGaps.h"

#include <set>

namespace menutest {
namespace {

// Each test runs once per language on a game where all cats and goods are unlocked at level 1, so
// both lists have a full set of entries to check.
class ShippedMenusTest : public MenuTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // Set after the base set-up, so nothing done there can replace the language under test.
        engine::setLanguageOverride(GetParam());
        for (int i = 0; i < GameData::kCatNum; ++i) {
            getCatData(i).isUnlock = true;
            getCatData(i).lastSelectTime = engine::Clock::now();
            setCatLevel(i, 1);
        }
        for (int i = 0; i < GameData::kGoodsNum; ++i) {
            getGoodsData(i).isUnlock = true;
            setGoodsLevel(i, 1);
        }
    }
};

TEST_P(ShippedMenusTest, BothMenusBuildWithEveryEntryShowingItself) {
    // Capturing starts before the first menu is created and lasts to the end of the test, so one
    // check on the last line covers both menus.
    testsupport::LogCapture log;
    auto cats = CatMenuLayer::create();
    ASSERT_TRUE(cats);
    scene->addChild(cats);
    list = cats->getListView();
    ASSERT_EQ(list->getItems().size(), static_cast<std::size_t>(GameData::kCatNum));
    // Sets drop duplicates, so a size equal to the number of entries proves that all of them
    // differ. Two cats sharing an icon would leave kCatNum - 1.
    std::set<std::string> names, icons;
    for (int i = 0; i < GameData::kCatNum; ++i) {
        names.insert(text(i, "text_name"));
        icons.insert(picture(i, "cat_icon"));
        EXPECT_FALSE(text(i, "text_status").empty()) << "cat " << i;
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(GameData::kCatNum));
    EXPECT_EQ(icons.size(), static_cast<std::size_t>(GameData::kCatNum));
    // No two digits of a price touch (Japanese prices were once set 6 points tighter).
    dynamic_cast<engine::Text*>(child(0, "text_price_value"))->setString("34,938");
    // Digits that touch have a gap of 0 and fail; at least 1 must lie between the closest two. The
    // message names where they are.
    EXPECT_GE(testsupport::closestDigitsBelow(*cats).gap, 1.0f) << testsupport::closestDigitsBelow(*cats).where;

    auto goods = GoodsMenuLayer::create();
    ASSERT_TRUE(goods);
    scene->addChild(goods);
    // The entry helpers take an index but no menu, so list must point to the goods menu before its
    // entries are read.
    list = goods->getListView();
    frame();
    names.clear();
    icons.clear();
    for (int i = 0; i < GameData::kGoodsNum; ++i) {
        names.insert(text(i, "text_name"));
        icons.insert(picture(i, "goods_icon"));
        // Looks for at least one digit anywhere in the line, since the words and signs around the
        // number differ by language and goods.
        EXPECT_NE(text(i, "text_explanation_data_2").find_first_of("0123456789"), std::string::npos) << "goods " << i;
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(GameData::kGoodsNum));
    EXPECT_EQ(icons.size(), static_cast<std::size_t>(GameData::kGoodsNum));
    // The message is only evaluated when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

// Fills both production counts of each cat with the largest value before the menu is created, then
// measures the first entry, where the widest amount has to share a line with its caption.
TEST_P(ShippedMenusTest, ACatsProductionOfEighteenDigitsStaysRightOfItsCaption) {
    for (int i = 0; i < GameData::kCatNum; ++i) {
        getCatData(i).tapPoint = GameData::kProductionCountMax;
        getCatData(i).autoPoint = GameData::kProductionCountMax;
    }
    auto cats = CatMenuLayer::create();
    ASSERT_TRUE(cats);
    scene->addChild(cats);
    list = cats->getListView();
    for (const auto& [amount, caption] : {std::pair{"text_explanation_data_1", "text_explanation_data_head_1"},
                                          std::pair{"text_explanation_data_2", "text_explanation_data_head_2"}}) {
        // The full text is checked first, so that the box measured next belongs to all eighteen
        // digits and not to a shortened amount.
        EXPECT_EQ(text(0, amount), "999,999,999,999,999,999");
        // Compares the amount's left edge with the caption's right edge on the screen. Edges that
        // just meet still pass.
        EXPECT_GE(util::screenBox(*child(0, amount)).getMinX(), util::screenBox(*child(0, caption)).getMaxX())
            << amount << " runs into " << caption;
    }
}

// Everything bought: the header's income runs to fourteen digits and more.
TEST_P(ShippedMenusTest, TheIncomeOfEveryCatAtItsLastLevelStaysClearOfTheTitle) {
    // The levels are raised before the menu is created, and a frame runs before measuring, so the
    // header has the largest income to show when its boxes are taken.
    for (int i = 0; i < GameData::kCatNum; ++i) setCatLevel(i, GameData::kCatLevelMax);
    auto cats = CatMenuLayer::create();
    ASSERT_TRUE(cats);
    scene->addChild(cats);
    frame();
    const engine::Node* title = cats->getBaseNode()->find("//title");
    // A fatal check, because the title is dereferenced in the loop below.
    ASSERT_NE(title, nullptr);
    for (const char* income : {"text_income_tap", "text_income_second"}) {
        const engine::Node* line = cats->getBaseNode()->find(std::string("//") + income);
        ASSERT_NE(line, nullptr) << income;
        EXPECT_GE(util::screenBox(*line).getMinX(), util::screenBox(*title).getMaxX()) << income << " runs into the title";
    }
}

// The name function turns the language into the test's suffix, so a failure is listed under /ja,
// /en or /zh instead of a bare index. Suffixes must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedMenusTest, ::testing::Values("ja", "en", "zh"),
                         [](const ::testing::TestParamInfo<const char*>& language) {
                             return std::string(language.param) == "zh" ? "zh" : language.param;
                         });

} // namespace
} // namespace menutest
