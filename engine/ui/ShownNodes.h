#pragma once
// The named nodes a player can see, as scripts and tests find them by name:
// a node is shown when it and all its ancestors are visible, its displayed
// opacity is not 0, and its centre lies on the screen and inside every
// clipping ancestor (an entry scrolled out of its list is not shown). They
// come in reading order: by centre, top to bottom, then left to right.

#include "engine/base/Geometry.h"
#include "engine/core/Node.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ShownNode {
    Node* node = nullptr;
    // "button", "text", "image", "panel", "list", "page", "sprite", "layer" or "node".
    std::string kind;
    // The node's content box in design units, origin bottom left (the
    // bounding box of its four transformed corners).
    Rect box;
    Vec2 centre() const { return {box.getMidX(), box.getMidY()}; }
};

// Every shown node below `root` (itself included) that has a name, in
// reading order. `screen` is the visible area in design units.
std::vector<ShownNode> findShownNamedNodes(Node* root, Rect screen);

// The `n`-th (from 1) shown node called `name`, or none.
std::optional<ShownNode> findShownNode(Node* root, Rect screen, std::string_view name, int n = 1);

// The kind of widget or drawable a node is, in the words above.
std::string nodeKindName(const Node& node);

// The text a node shows: a text widget's or label's string, a button's
// title; empty for the others.
std::string shownText(const Node& node);

} // namespace engine
