#pragma once
// A page or panel drawn over the room (the notebook's page, the cat and
// goods menus' panel) takes every touch that begins on it and that nothing
// drawn above it (its buttons and lists, the tab bar) takes first: a tap
// between the notebook's buttons must not tap the hidden cat, a drag on the
// panel must not sweep the hidden floor, and the room's share buttons under
// it must not share. While the cover or one of its parents is hidden, it
// takes nothing.

namespace engine {
class Node;
}

namespace util {

// For as long as `cover` lives.
void takeTouchesOn(engine::Node& cover);

} // namespace util
