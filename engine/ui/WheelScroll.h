#pragma once
// The mouse wheel and the arrow keys of a desktop window: the wheel scrolls
// the list or turns the pages under the pointer, the arrow keys the topmost
// sideways view (the diary's and the how-to's pages, the rearranging
// board's list), as a drag would on a phone. Nothing else reacts to them.

#include "engine/base/Geometry.h"
#include "engine/ui/ScrollView.h"

namespace engine {

class Node;

// The topmost shown, touch-enabled scroll view below `root` whose visible
// rectangle holds the world point; null when there is none.
ScrollView* findScrollViewAt(Node& root, Vec2 worldPoint);

// Scrolls the view under the point in the running scene by `notches`
// (positive away from the user); false when no view took it.
bool scrollWheelAt(Vec2 worldPoint, float notches);

// The topmost shown, touch-enabled view below `root` that scrolls along
// `direction`; null when there is none.
ScrollView* findViewAlong(Node& root, ScrollDirection direction);
// The topmost sideways view (a paged view or a horizontal list).
inline ScrollView* findSidewaysView(Node& root) { return findViewAlong(root, ScrollDirection::Horizontal); }

// Moves the topmost sideways view of the running scene by `steps` (pages,
// or three quarters of the list's width; negative to the left); false when
// there is none.
bool scrollSideways(int steps);

} // namespace engine
