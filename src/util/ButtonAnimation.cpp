/*
 * Puts a layout file up under a parent and walks its node tree, switching on the pressed zoom for
 * the buttons it meets.
 */
#include "util/ButtonAnimation.h"

#include "common/Common.h"

#include "engine/layout/LayoutReader.h"
#include "engine/ui/Button.h"

namespace util {

void setRecursiveButtonAnimation(engine::Node* node) {
    if (!node) return;
    for (const auto& child : node->getChildren()) {
        if (auto* button = dynamic_cast<engine::Button*>(child.get())) {
            button->setPressedActionEnabled(true);
            button->setZoomScale(Common::getButtonZoomScale());
        }
        // Buttons are descended into as well, so one nested inside another is also set up. The
        // starting node itself is left as it is.
        if (child->getChildrenCount() > 0) setRecursiveButtonAnimation(child.get());
    }
}

engine::Node* addLayoutWithPressedButtons(engine::Node& parent, const std::string& file) {
    const engine::RefPtr<engine::Node> root = engine::LayoutReader::createNode(file);
    if (!root) return nullptr;
    parent.addChild(root);
    setRecursiveButtonAnimation(root.get());
    // The local reference ends here, so the raw pointer is good only while the parent holds the
    // layout.
    return root.get();
}

} // namespace util
