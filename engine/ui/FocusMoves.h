#pragma once
// Where the keyboard focus goes next among the buttons a player can reach,
// worked out on their boxes alone (KeyboardFocus.h finds the buttons).
//
// Tab goes in reading order: top to bottom, then left to right, by each
// spot's reading point (one less than half a box lower is in the same
// row); the entries of one list share the list's top left corner, so
// Tab goes through a list's entries one after another (among them by their
// own middles) before it leaves the list. An arrow goes to the nearest spot
// that lies that way: one that overlaps the focused box across the arrow
// beats one off to the side, then the nearer along the arrow (weighted
// well above the distance across it) wins.

#include "engine/base/Geometry.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace engine {

enum class FocusDirection { Left, Right, Up, Down };

struct FocusSpot {
    Rect box;           // design units, origin bottom left
    Vec2 readingPoint;  // the box's middle, or its list's top left corner
};

// The spots' indices in reading order.
std::vector<std::size_t> focusReadingOrder(const std::vector<FocusSpot>& spots);

// The spot after (or before) `from` in reading order, going round at the
// ends; none with no spots, the first (or last) when `from` is none.
std::optional<std::size_t> nextInReadingOrder(const std::vector<FocusSpot>& spots, std::optional<std::size_t> from,
                                              bool backwards);

// The nearest spot beyond `from` toward `direction`; none when no spot lies that way.
std::optional<std::size_t> nearestToward(const std::vector<FocusSpot>& spots, std::size_t from,
                                         FocusDirection direction);

} // namespace engine
