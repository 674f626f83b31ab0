#pragma once
// What the next dream pays and shows. The more stories are open, the richer
// the tier: below 4 stories always tier 0; 4..6 stories tier 1 three times in
// ten; 7 or more tier 1 nine times in ten, tier 2 otherwise.

// The tier of a dream for a number of open stories and a draw r in 1..100.
int dreamTierFor(int openStories, int draw);
// Draws gameRulesData.dreamHairballNum and dreamImageIndex from the shared generator.
void setDreamParam();
