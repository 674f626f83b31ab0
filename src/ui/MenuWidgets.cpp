/*
 * Loads layouts and hands out parts of them, with ownership settled before the local root
 * reference goes. A menu's root is kept by its layer, while a list entry is cut loose from its
 * root, which is then dropped.
 */
#include "ui/MenuWidgets.h"

#include "engine/layout/LayoutReader.h"
#include "engine/ui/ListView.h"

namespace menus {

engine::ListView* addMenuLayout(engine::Node& layer, const std::string& file, engine::Node*& baseNode) {
    const engine::RefPtr<engine::Node> root = engine::LayoutReader::createNode(file);
    if (!root) return nullptr;
    layer.addChild(root);
    baseNode = root.get();
    return findChildAs<engine::ListView>(baseNode, "listview", file);
}

engine::RefPtr<engine::Widget> loadListEntry(const std::string& file) {
    const engine::RefPtr<engine::Node> root = engine::LayoutReader::createNode(file);
    if (!root) return {};
    auto* base = findChildAs<engine::Widget>(root.get(), "base_node", file);
    if (!base) return {};
    // Retained before it leaves its parent: without a reference of its own the entry could be
    // destroyed by the removal.
    engine::RefPtr<engine::Widget> entry = engine::retained(base);
    entry->removeFromParentAndCleanup(true);
    return entry;
}

void setButtonActive(engine::Widget* button, bool active) {
    if (button->isEnabled() != active) button->setEnabled(active);
    if (button->isBright() != active) button->setBright(active);
}

} // namespace menus
