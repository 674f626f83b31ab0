#pragma once
// The mouse wheel of a desktop window: it scrolls the list under the
// pointer, as a drag would on a phone. Nothing else in the game reacts to it.

#include "engine/base/Geometry.h"

namespace engine {

class Node;
class ScrollView;

// The topmost shown, touch-enabled scroll view below `root` whose visible
// rectangle holds the world point; null when there is none.
ScrollView* findScrollViewAt(Node& root, Vec2 worldPoint);

// Scrolls the view under the point in the running scene by `notches`
// (positive away from the user); false when no view took it.
bool scrollWheelAt(Vec2 worldPoint, float notches);

} // namespace engine
