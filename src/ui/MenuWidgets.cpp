#include "ui/MenuWidgets.h"

#include "engine/layout/LayoutReader.h"

namespace menus {

engine::RefPtr<engine::Widget> loadListEntry(const std::string& file) {
    const engine::RefPtr<engine::Node> root = engine::LayoutReader::createNode(file);
    if (!root) return {};
    auto* base = findChildAs<engine::Widget>(root.get(), "base_node", file);
    if (!base) return {};
    engine::RefPtr<engine::Widget> entry = engine::retained(base);
    entry->removeFromParentAndCleanup(true);
    return entry;
}

void setButtonActive(engine::Widget* button, bool active) {
    if (button->isEnabled() != active) button->setEnabled(active);
    if (button->isBright() != active) button->setBright(active);
}

} // namespace menus
