#pragma once
// Cats: their levels, what a level costs and produces, joining, and which
// cat the room shows. Indices are cat array indices 0..14.

// Clamps to 0..300 and recomputes the price and productions of that level.
void setCatLevel(int cat, int level);
// Pays and raises the level by one; a locked cat joins at level 1. Callers
// ask isCanLevelUpCat first.
void levelUpCat(int cat);
bool isCanLevelUpCat(int cat);
void catSelect(int cat);
// A day has passed since the cat was last chosen, left or joined.
bool isCatLeaveLimit(int cat);
