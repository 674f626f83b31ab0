/*
 * Answers what the rearranging list shows for a candidate, keeping no state of its own.
 * describeRearrangingCandidate turns place and index into an object number, and the mirroring,
 * icon and availability rules all work from that number.
 */
#include "ui/RearrangingCandidates.h"

#include "model/GameData.h"
#include "model/Placement.h"

#include <cstdio>

namespace ui {
namespace {

constexpr int kAlwaysAvailableWindow = 1;

bool hasOwnMirroredPicture(int objectNo) { return objectNo == 7 || objectNo == 8; }

std::string iconPath(int place, int objectNo, bool ownMirroredPicture) {
    char path[64];
    if (place == getPlacementObjectRoomIndex()) {
        std::snprintf(path, sizeof path, "image_ext/ui/icon_room/room%02d.png", objectNo);
    } else if (place == getPlacementObjectWindowIndex()) {
        std::snprintf(path, sizeof path, "image_ext/ui/icon_window/window%02d.png", objectNo);
    } else {
        std::snprintf(path, sizeof path, "image_ext/ui/icon_goods/goods%02d%s.png", objectNo,
                      ownMirroredPicture ? "b" : "");
    }
    return path;
}

bool isAvailable(int place, int objectNo) {
    if (place == getPlacementObjectRoomIndex()) return true;
    if (place == getPlacementObjectWindowIndex() && objectNo == kAlwaysAvailableWindow) return true;
    // Object numbers start at 1 and records at 0, so object 3 reads record 2. Object 0, an empty
    // slot, would give -1 and must not get here.
    const int record = objectNo - 1;
    return getGoodsData(record).isUnlock && getStoryData(record).isOpen;
}

} // namespace

bool isGoodsPlace(int place) {
    return place != getPlacementObjectRoomIndex() && place != getPlacementObjectWindowIndex();
}

bool isMirroredAtPlace(int place, int objectNo) {
    const bool facesLeftByNature = objectNo == 3 || objectNo == 7;
    const bool placeFacesLeft = place == 5 || place == 10 || place == 11;
    return isGoodsPlace(place) && facesLeftByNature != placeFacesLeft;
}

RearrangingCandidate describeRearrangingCandidate(int place, int index) {
    const int objectNo = getPlacementObjectType(place, index);
    const bool mirrored = isMirroredAtPlace(place, objectNo);
    // An own picture replaces flipping, never adds to it. Object 8 at place 5 is mirrored and gets
    // "goods08b.png" unflipped; object 3 at place 2 gets "goods03.png" flipped; object 3 at place
    // 5 is not mirrored at all.
    const bool ownPicture = mirrored && hasOwnMirroredPicture(objectNo);
    return {iconPath(place, objectNo, ownPicture), mirrored && !ownPicture, isAvailable(place, objectNo)};
}

} // namespace ui
