#pragma once
// The game's pressed look for every button of a loaded layout.

#include <string>

namespace engine {
class Node;
}

namespace util {

// Depth first through all descendants of `node`: each button gets the
// pressed action with Common::getButtonZoomScale (drawn 20 % smaller).
void setRecursiveButtonAnimation(engine::Node* node);

// Reads the layout `file`, adds it to `parent` and gives its buttons the
// pressed look: how every screen and dialog puts up its layout. The
// layout's root, or null when it cannot be read (the reader has said why).
engine::Node* addLayoutWithPressedButtons(engine::Node& parent, const std::string& file);

} // namespace util
