#pragma once
// How owned goods change the economy: each unlocked goods adds its effect
// value (a percent) to one kind of effect, and calcEffectedValue applies the
// summed percent (and the boost) to an amount. All in single precision, with
// the multipliers rounded before they touch an amount, so that the same goods
// always give the same whole result.

#include "model/GameData.h"
#include "model/InfInt.h"

using GoodsEffect = GameData::GoodsData::Effect;

// sign(x) * floor(|x| * scale + 0.5) / scale: the rounding of every percent
// and multiplier (scale 100 for two decimals, 1000 for three).
float roundHalfAwayFromZero(float value, float scale);

// Summed percent of all unlocked goods slots with that effect, two decimals.
float getGoodsEffectRate(GoodsEffect effect);
// Percents before goods: boost 200, dream payout 200, tap-dream chance 5.
float getBoostEffectRate();
float getDreamProductionEffectRate();
float getDreamTapAppearEffectRate();

// value * k / s truncated, where k / s is the effect's multiplier (times the
// boost's when withBoost), to three decimals.
InfInt calcEffectedValue(const InfInt& value, GoodsEffect effect, bool withBoost);
