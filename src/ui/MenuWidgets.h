#pragma once
// What the cat and goods menus share about their layouts: finding a named
// widget of the expected kind, detaching one list entry from its loaded
// layout, and switching a button between usable and dimmed without touching
// it when it is already so (both menus refresh every entry every frame).

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"
#include "engine/ui/Widget.h"

#include <string>
#include <vector>

namespace engine {
class ListView;
}

namespace menus {

// Loads a menu's layout, adds its root to `layer` and finds its list view
// "listview"; null (logged) when either is missing. `baseNode` is the root.
engine::ListView* addMenuLayout(engine::Node& layer, const std::string& file, engine::Node*& baseNode);

// The direct child `name` of `parent` as a T; null, with one log line naming
// the file and the node, when it is missing or of another kind.
template <class T>
T* findChildAs(engine::Node* parent, const std::string& name, const std::string& file) {
    T* found = parent ? dynamic_cast<T*>(parent->getChildByName(name)) : nullptr;
    if (!found) engine::logError(file + ": node \"" + name + "\" is missing or not of the kind the menu needs");
    return found;
}

// Finds the child `name` of a list entry (as findChildAs) and appends it,
// retained, to the list of that child; false when it is missing.
template <class T>
bool appendChild(std::vector<engine::RefPtr<T>>& list, engine::Node* entry, const std::string& name,
                 const std::string& file) {
    T* found = findChildAs<T>(entry, name, file);
    if (found) list.emplace_back(engine::retained(found));
    return found != nullptr;
}

// A fresh copy of the entry layout's child "base_node", taken out of its
// loaded root so that a list view can hold it; null (logged) when the file
// or the node is bad.
engine::RefPtr<engine::Widget> loadListEntry(const std::string& file);

// Enabled and bright together, or neither; nothing changes when the button
// already is in that state.
void setButtonActive(engine::Widget* button, bool active);

} // namespace menus
