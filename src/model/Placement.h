#pragma once
// The twelve placement places of the room and what stands at each: place 0
// is the room itself (its background), place 1 the window, places 2..11 hold
// goods. Opening a story sets its goods (and, for some, a window) in place.

#include <string>

// The chosen position in the place's object list; -1 = nothing chosen.
int& getPlacementObjectIndex(int place);
// Object number at position i of the place's list; 0 = none.
int getPlacementObjectType(int place, int i);
bool isExistPlacementObject(int place, int i);
int getInstallationPlaceIndex(int place);
int getPlacementObjectRoomIndex();
int getPlacementObjectWindowIndex();
// The room layout's node of object i at the place, as a descendant path:
// "//bg03", "//window06", "//goods07_02" (the spot of its kind).
std::string getPlacementNodeName(int place, int i);
// A window variant has been chosen.
bool isPrescribedPlace();

void locateGoodsAtPrescribedPlace(int goods);
// Places the goods of every open story that has been made, then gives the
// room and the window their first choice where nothing is chosen yet.
void locateGoodsAtPrescribedPlaceAll();
