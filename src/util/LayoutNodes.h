#pragma once
// Looking up the nodes of a loaded layout by name and kind. A node that is
// missing or of another kind is logged once, naming the layout file and the
// node, and gives null; the screen then goes on without it.

#include "engine/base/Log.h"
#include "engine/core/Node.h"

#include <string>
#include <string_view>

namespace util {

// `path` as Node::find takes it: "name" for a direct child, "//name" for
// the shallowest descendant of that name.
template <class T>
T* findLayoutNode(const engine::Node* parent, std::string_view path, std::string_view layoutFile) {
    engine::Node* node = parent != nullptr ? parent->find(path) : nullptr;
    auto* typed = dynamic_cast<T*>(node);
    if (typed == nullptr) {
        engine::logError(std::string(layoutFile) + ": node \"" + std::string(path) + "\" " +
                         (node == nullptr ? "is missing" : "is of another kind"));
    }
    return typed;
}

} // namespace util
