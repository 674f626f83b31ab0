#pragma once
// The game's pressed look for every button of a loaded layout.

namespace engine {
class Node;
}

namespace util {

// Depth first through all descendants of `node`: each button gets the
// pressed action with Common::getButtonZoomScale (drawn 20 % smaller).
void setRecursiveButtonAnimation(engine::Node* node);

} // namespace util
