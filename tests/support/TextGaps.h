#pragma once
// Where the digits of a screen come closest: every number below a node (text
// widgets, labels, button titles showing digits and separators only) and the
// narrowest gap between the ink of two neighbouring glyphs, so a test can
// say that no two digits touch. (Letters are left to the font's own
// spacing, which may join some pairs on purpose.)

#include "engine/core/Node.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>

namespace testsupport {

struct ClosestGlyphs {
    float gap = 1e9f;      // pixels; 0 or less: they touch
    std::string where;     // the node's name and its text
};

inline const engine::Label* shownLabel(const engine::Node& node) {
    if (const auto* text = dynamic_cast<const engine::Text*>(&node)) return text->getVirtualRenderer();
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) return label;
    if (auto* button = dynamic_cast<engine::Button*>(const_cast<engine::Node*>(&node))) {
        return button->getTitleText().empty() ? nullptr : button->getTitleRenderer();
    }
    return nullptr;
}

inline bool isNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789,.:/%+- ") == std::string::npos;
}

inline void findClosestGlyphs(const engine::Node& root, ClosestGlyphs& closest) {
    const engine::Label* label = shownLabel(root);
    if (label && isNumber(label->getString())) {
        const std::optional<float> gap = label->getClosestInkGap();
        if (gap && *gap < closest.gap) closest = {*gap, root.getName() + " \"" + label->getString() + "\""};
    }
    for (const auto& child : root.getChildren()) findClosestGlyphs(*child, closest);
}

inline ClosestGlyphs closestDigitsBelow(const engine::Node& root) {
    ClosestGlyphs closest;
    findClosestGlyphs(root, closest);
    return closest;
}

} // namespace testsupport
