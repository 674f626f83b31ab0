#pragma once
// What the rearranging list shows for one candidate of a placement place:
// its icon, whether the plain picture is drawn mirrored, and whether the
// player may choose it yet. Pure rules over the placement table and the
// goods and story records; the screen acts on the answer.
//
// Mirroring: the room's art turns some objects to face the middle of the
// room. At goods places an object is mirrored when exactly one of "it is
// object 3 or 7" and "the place is 5, 10 or 11" holds. Objects 7 and 8 have
// mirrored pictures of their own (the "b" icons); others are flipped.

#include <string>

namespace ui {

struct RearrangingCandidate {
    std::string icon;
    bool flipped = false;
    bool available = false;
};

bool isGoodsPlace(int place);
bool isMirroredAtPlace(int place, int objectNo);
// Candidate `index` of the place's row; the row must hold an object there.
RearrangingCandidate describeRearrangingCandidate(int place, int index);

} // namespace ui
