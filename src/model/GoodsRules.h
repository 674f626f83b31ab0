#pragma once
// Goods: their levels and effect values, making (30 seconds of real time,
// paid up front) and finishing. Indices are goods indices 0..14.

inline constexpr double kGoodsMakeTime = 30.0;

// Clamps to 0..100, recomputes the price and effect value, and re-prices
// everything a price effect touches.
void setGoodsLevel(int goods, int level);
// Pays and starts a making. Callers ask isCanLevelUpGoods first.
void makeGoods(int goods);
// Completes a making: one level up.
void levelUpGoods(int goods);
bool isMakingGoods(int goods);
// Seconds left of the making; negative once it has finished.
double getMakeWaitTime(int goods);
bool isMakeFinish(int goods);
bool isCanLevelUpGoods(int goods);
// Halves the time left of every making.
void goodsMakeTimeRedctionAll();
