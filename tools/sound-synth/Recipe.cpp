/*
 * Finds when the last note's release ends, or 0 without notes.
 */
#include "Recipe.h"

#include <algorithm>

double Recipe::lastNoteEnd() const {
    double end = 0.0;
    for (const auto& n : notes) end = std::max(end, n.start + n.length + instruments[n.instrument].release);
    return end;
}
