#pragma once
// How every dialog comes and goes: it opens by fading its layout in while
// the layer grows from 0.9 to 1, and closes the reverse way, both over the
// menu change time (0.1 s).

#include <functional>

namespace engine {
class Node;
}

namespace util {

void runModalOpenAnimation(engine::Node* layer, engine::Node* baseNode);
// `then` runs once the layout has faded out; the layer is still in place.
void runModalCloseAnimation(engine::Node* layer, engine::Node* baseNode, std::function<void()> then);

} // namespace util
