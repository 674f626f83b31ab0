#pragma once
// Finding the nodes a screen needs in the layout it loaded. A node that is
// missing, or of another kind than the screen expects, is a content error:
// one log line names the layout file and the node, and the screen is not
// built.

#include "engine/base/Log.h"
#include "engine/core/Node.h"

#include <string>

namespace ui {

// `path` as Node::find takes it: a child name, or "//name" at any depth.
template <class T>
T* requireNode(const engine::Node* parent, const std::string& path, const std::string& file) {
    engine::Node* node = parent ? parent->find(path) : nullptr;
    T* typed = dynamic_cast<T*>(node);
    if (!typed) {
        engine::logError(file + ": " + (node ? "node \"" + path + "\" is not of the kind the screen needs"
                                             : "no node \"" + path + "\""));
    }
    return typed;
}

} // namespace ui
