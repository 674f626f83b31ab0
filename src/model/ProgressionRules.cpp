/*
 * Pushes stored levels back through their setters to refresh what derives from them, and opens
 * stories together with placing their goods.
 */
#include "model/ProgressionRules.h"

#include "model/GameData.h"
#include "model/Placement.h"

void updateLevelData() {
    for (int cat = 0; cat < GameData::kCatNum; ++cat) {
        setCatLevel(cat, getCatData(cat).level);
    }
    for (int goods = 0; goods < GameData::kGoodsNum; ++goods) {
        setGoodsLevel(goods, getGoodsData(goods).level);
    }
}

void openStory(int story) {
    getStoryData(story).isOpen = true;
    locateGoodsAtPrescribedPlace(story);
}
