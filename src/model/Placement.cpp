/*
 * Keeps, for each placement place, a position in that place's object list, and turns positions
 * into object numbers and layout node names. The positions live in the game record, so a change
 * made through the returned reference is at once the record's. Opening a story sets its goods
 * here, and a loaded record without a window choice is rebuilt from its open stories.
 */
#include "model/Placement.h"

#include "model/GameData.h"
#include "model/GameTables.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

// Position of an object number in a place's list, or -1 when it is not there.
int findPlacementPosition(int place, int objectNo) {
    const auto& list = kPlacementObjectTable[place];
    const auto it = std::find(list.begin(), list.end(), objectNo);
    return it == list.end() ? -1 : static_cast<int>(std::distance(list.begin(), it));
}

void chooseFirstWhenUnset(int place) {
    int& index = getPlacementObjectIndex(place);
    if (index == -1) {
        index = 0;
    }
}

} // namespace

int& getPlacementObjectIndex(int place) { return getGameData().placementObjectIndex[place]; }
int getPlacementObjectType(int place, int i) { return kPlacementObjectTable[place][i]; }
bool isExistPlacementObject(int place, int i) { return getPlacementObjectType(place, i) != 0; }
int getInstallationPlaceIndex(int place) { return kInstallationPlaceTable[place]; }
int getPlacementObjectRoomIndex() { return kPlacementRoomPlace; }
int getPlacementObjectWindowIndex() { return kPlacementWindowPlace; }
std::string getPlacementNodeName(int place, int i) {
    // 32 bytes hold the longest name even with two 11-character integers: 7 + 11 + 1 + 11 and the
    // terminator make 31.
    char name[32];
    const int objectNo = getPlacementObjectType(place, i);
    if (place == kPlacementRoomPlace) {
        std::snprintf(name, sizeof name, "//bg%02d", objectNo);
    } else if (place == kPlacementWindowPlace) {
        std::snprintf(name, sizeof name, "//window%02d", objectNo);
    } else {
        std::snprintf(name, sizeof name, "//goods%02d_%02d", objectNo, getInstallationPlaceIndex(place));
    }
    return name;
}
bool isPrescribedPlace() { return getPlacementObjectIndex(kPlacementWindowPlace) != -1; }

void locateGoodsAtPrescribedPlace(int goods) {
    // Object number 0 means none, so goods are numbered from 1: goods 6 is object 7.
    const int objectNo = goods + 1;
    const int place = kGoodsPrescribedPlace[goods];
    getPlacementObjectIndex(place) = findPlacementPosition(place, objectNo);
    const int windowPosition = findPlacementPosition(kPlacementWindowPlace, objectNo);
    // Only goods whose number is also in the window list change the window; for others the earlier
    // choice stays.
    if (windowPosition != -1) {
        getPlacementObjectIndex(kPlacementWindowPlace) = windowPosition;
    }
}

void locateGoodsAtPrescribedPlaceAll() {
    // Goods go in ascending order, so where several share a place or bring a window, the highest
    // index wins.
    for (int goods = 0; goods < GameData::kGoodsNum; ++goods) {
        if (getGoodsData(goods).isUnlock && getStoryData(goods).isOpen) {
            locateGoodsAtPrescribedPlace(goods);
        }
    }
    chooseFirstWhenUnset(kPlacementRoomPlace);
    chooseFirstWhenUnset(kPlacementWindowPlace);
}
