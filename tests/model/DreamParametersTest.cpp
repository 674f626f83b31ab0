/*
 * Checks how the number of open stories and a draw from 1 to 100 choose a dream's tier, first at
 * the exact boundaries, then through the random setter that stores picture and hairball count in
 * the game record.
 */
#include "ModelTest.h"

#include "engine/base/Random.h"
#include "model/DreamParameters.h"

#include <set>

namespace {

class DreamParametersTest : public modeltest::ModelTest {};

TEST_F(DreamParametersTest, TierBoundaries) {
    struct Case {
        int openStories;
        int draw;
        int tier;
    };
    // With 4 to 6 stories a draw up to 70 stays in tier 0; from 7 stories on a draw up to 90 gives
    // tier 1 and a higher one tier 2.
    const Case cases[] = {
        {3, 100, 0}, {4, 70, 0}, {4, 71, 1}, {6, 100, 1}, {7, 1, 1}, {7, 90, 1}, {7, 91, 2}, {15, 100, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dreamTierFor(c.openStories, c.draw), c.tier) << c.openStories << " stories, draw " << c.draw;
    }
}

// Over many seeded draws: which tiers occur, and every draw within its tier's
// pictures and hairball range.
TEST_F(DreamParametersTest, DrawsStayInTheTiersTheStoriesAllow) {
    struct Case {
        int openStories;
        std::set<int> tiers;
    };
    const Case cases[] = {{3, {0}}, {5, {0, 1}}, {7, {1, 2}}, {15, {1, 2}}};
    for (const Case& c : cases) {
        getGameData() = GameData();
        for (int story = 0; story < c.openStories; ++story) getStoryData(story).isOpen = true;
        // A fixed seed makes each run repeat the same draws, so a failure can be reproduced.
        engine::seedRandom(20261222);
        std::set<int> tiers;
        for (int i = 0; i < 500; ++i) {
            setDreamParam();
            const auto& rules = data().gameRulesData;
            const int tier = rules.dreamImageIndex % kDreamTierNum;  // tier t shows pictures t, t+3, t+6, t+9
            tiers.insert(tier);
            EXPECT_GE(rules.dreamHairballNum, kDreamHairballNumRange[tier].min);
            EXPECT_LE(rules.dreamHairballNum, kDreamHairballNumRange[tier].max);
        }
        // Set equality fails both on a tier that must not occur and on one that never came up; 500
        // draws are ample for a tier with a share of one in ten.
        EXPECT_EQ(tiers, c.tiers) << c.openStories << " stories";
    }
}

} // namespace
