#pragma once
// What play in the room adds to the game record: a tap on the cat, and a
// gathered hairball reaching the basket. The room does the showing; the
// counts, the balance and the production records change here.

#include "model/InfInt.h"

// A tap on the cat that asked for `hairballs` hairballs: the tap time, the
// tap counts (the lifetime one capped), the empty-tap count of the tutorial
// and the count toward a dream by tapping. Once that count is full, a tap
// that makes nothing starts it again and may, by the goods' chance, ask for
// a dream; the chance is drawn on every such tap, and only a room with no
// dream under way (`isDreamIdle`) takes it.
void recordCatTap(int hairballs, bool isDreamIdle);

// A gathered hairball worth `value` arrived: the balance, the total and the
// best balance grow, and the tap production when it came from a tap; each
// stops at GameData::kProductionCountMax.
void recordGatheredHairball(const InfInt& value, bool isFromTap);
