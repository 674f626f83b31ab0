#pragma once
// The economy of the game in one include: cats, goods, their effects, the new
// marks, and the two rules that span them.

#include "model/CatRules.h"
#include "model/GoodsEffects.h"
#include "model/GoodsRules.h"
#include "model/NewIcon.h"

// Re-applies the stored levels of every cat, then every goods, so that all
// derived values (prices, productions, effect values) match the levels.
void updateLevelData();
// Opens a story and sets its goods in place (a story shares its goods' index).
void openStory(int story);
