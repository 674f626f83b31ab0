#pragma once
// Renders a recipe to mono samples in -1..1, normalised to the recipe's
// peak. A looping recipe is exactly `length` long and seamless: whatever
// rings past its end (note tails, echoes) is folded back onto its start.

#include "Recipe.h"

#include <vector>

std::vector<float> renderRecipe(const Recipe& recipe);
