/*
 * Checks which cats and goods checkNewIcon marks as new for a given balance, unlock state and
 * level. Each test prepares the record, calls checkNewIcon and reads the marks back as lists of
 * slot indices. A later change of balance or level is followed by another call before the marks
 * are read again.
 */
#include "ModelTest.h"

#include "model/ProgressionRules.h"

namespace {

class NewIconTest : public modeltest::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // Has to follow the base SetUp, which replaces the record and builds the tables; the
        // prices computed here live in that record.
        updateLevelData();
    }
    static std::vector<int> newCats() { return marked(data().catData); }
    static std::vector<int> newGoods() { return marked(data().goodsData); }

private:
    template <typename Slots>
    static std::vector<int> marked(const Slots& slots) {
        std::vector<int> indices;
        for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
            if (slots[i].isNew) indices.push_back(i);
        }
        return indices;
    }
};

TEST_F(NewIconTest, NothingIsNewWithoutHairballs) {
    getCatData(3).isNew = true;  // stale marks are cleared
    getGoodsData(3).isNew = true;
    checkNewIcon();
    EXPECT_FALSE(isExistNewCat());
    EXPECT_FALSE(isExistNewGoods());
}

TEST_F(NewIconTest, OnlyTheFirstAffordableLockedCatIsNew) {
    setBalance("1000000");
    checkNewIcon();
    EXPECT_EQ(newCats(), std::vector<int>{0});
    EXPECT_TRUE(isExistNewCat());
}

TEST_F(NewIconTest, CatZeroAtLevelOneStaysNewBesideTheNextCat) {
    getCatData(0).isUnlock = true;
    setCatLevel(0, 1);
    // The balance equals cat 1's cost exactly, so an exact amount counts as affordable.
    setBalance("3052");  // cat 1 joins for 3052, cat 0's level 2 costs 283
    checkNewIcon();
    EXPECT_EQ(newCats(), (std::vector<int>{0, 1}));
    setCatLevel(0, 2);
    checkNewIcon();
    EXPECT_EQ(newCats(), std::vector<int>{1});
}

TEST_F(NewIconTest, GoodsAreNewInTheirOrderOnly) {
    setBalance("1000000");
    checkNewIcon();
    EXPECT_EQ(newGoods(), std::vector<int>{0});
    makeGoods(0);
    // Refilled so that a lack of money cannot explain the empty list below.
    setBalance("1000000");
    checkNewIcon();
    EXPECT_TRUE(newGoods().empty()) << "goods 0 is being made, goods 1 waits for it";
    levelUpGoods(0);
    checkNewIcon();
    EXPECT_EQ(newGoods(), std::vector<int>{1});
    // 7800 + 408 = 8208, so 7000 is 1208 short.
    setBalance("7000");  // goods 1 costs 7800 + 408
    checkNewIcon();
    EXPECT_TRUE(newGoods().empty()) << "an unaffordable candidate marks nothing, and later goods wait";
}

} // namespace
