#pragma once
// What one hairball is worth now: the points of every cat that has joined,
// raised by the goods' effects and doubled by a running boost. The room pays
// its tap and automatic hairballs these values; the cat menu shows them as
// the income.

#include "model/InfInt.h"

InfInt currentTapHairballValue();
InfInt currentAutoHairballValue();
