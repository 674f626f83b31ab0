/*
 * Chooses a tier from the open stories, then draws the hairball number and the picture from that
 * tier's row. The shared generator is used in a fixed order, tier, number, picture, so swapping
 * draws changes what a given generator state yields.
 */
#include "model/DreamParameters.h"

#include "engine/base/Random.h"
#include "model/GameData.h"
#include "model/GameTables.h"

namespace {

constexpr int kRicherDreamStories = 4;
constexpr int kRichestDreamStories = 7;

} // namespace

int dreamTierFor(int openStories, int draw) {
    if (openStories < kRicherDreamStories) {
        return 0;
    }
    if (openStories < kRichestDreamStories) {
        return draw > 70 ? 1 : 0;
    }
    // With seven stories, a draw of 90 still gives tier 1 and 91 gives tier 2.
    return draw <= 90 ? 1 : 2;
}

void setDreamParam() {
    const int openStories = getStoryUnlockNum();
    // Fewer stories draw nothing for the tier, so the later draws stay the same.
    const int draw = openStories < kRicherDreamStories ? 0 : engine::randomInt(1, 100);
    const int tier = dreamTierFor(openStories, draw);
    const auto& range = kDreamHairballNumRange[tier];
    auto& rules = getGameData().gameRulesData;
    rules.dreamHairballNum = engine::randomInt(range.min, range.max);
    rules.dreamImageIndex = kDreamImageTable[tier][engine::randomInt(0, 3)];
}
