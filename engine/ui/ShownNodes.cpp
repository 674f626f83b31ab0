/*
 * Walks a node tree depth first and keeps the named nodes whose centre is on the screen and inside
 * the clip rectangles of their ancestors, then sorts them by place. One chain of clipping
 * ancestors is shared by the whole walk and grows and shrinks with the recursion. The lookup by
 * name repeats the full walk on each call, so its results follow the tree as it is then.
 */
#include "engine/ui/ShownNodes.h"

#include "engine/render/Drawable.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {
namespace {

// The clipping ancestors met on the way down, each with the node that clips.
using ClipChain = std::vector<const Node*>;

bool insideClips(const ClipChain& clips, Vec2 worldPoint) {
    return std::all_of(clips.begin(), clips.end(), [&](const Node* clip) {
        // The cast needs no null check: collect() puts a node on the chain only after the same
        // cast succeeded.
        const auto* drawable = dynamic_cast<const Drawable*>(clip);
        return drawable->clipRect().containsPoint(clip->convertToNodeSpace(worldPoint));
    });
}

void collect(Node* node, const Rect& screen, ClipChain& clips, std::vector<ShownNode>& out) {
    // Returning here drops the whole subtree, so ancestors need no second check further down.
    if (!node->isVisible() || node->getDisplayedOpacity() == 0) return;
    if (!node->getName().empty()) {
        const Size size = node->getContentSize();
        ShownNode shown{node, nodeKindName(*node), node->nodeToWorldTransform().apply(Rect(0, 0, size.width, size.height))};
        // A node that fails this test still has its children walked, since a child may lie outside
        // its parent's box.
        if (screen.containsPoint(shown.centre()) && insideClips(clips, shown.centre())) out.push_back(std::move(shown));
    }
    const auto* drawable = dynamic_cast<const Drawable*>(node);
    const bool isClipping = drawable != nullptr && drawable->clipsChildren();
    // Pushed after the node's own test, so a clipping node is judged by its ancestors' clips and
    // not by its own; the pop below restores the chain for its siblings.
    if (isClipping) clips.push_back(node);
    for (const RefPtr<Node>& child : node->getChildren()) collect(child.get(), screen, clips, out);
    if (isClipping) clips.pop_back();
}

} // namespace

std::vector<ShownNode> findShownNamedNodes(Node* root, Rect screen) {
    std::vector<ShownNode> shown;
    if (root == nullptr) return shown;
    ClipChain clips;
    collect(root, screen, clips, shown);
    // Y grows upwards, so the larger y comes first: centres (200,300), (50,100), (10,300) become
    // (10,300), (200,300), (50,100). Equal centres keep the walk's order, parent before child.
    std::stable_sort(shown.begin(), shown.end(), [](const ShownNode& a, const ShownNode& b) {
        const Vec2 ca = a.centre(), cb = b.centre();
        if (ca.y != cb.y) return ca.y > cb.y;
        return ca.x < cb.x;
    });
    return shown;
}

std::optional<ShownNode> findShownNode(Node* root, Rect screen, std::string_view name, int n) {
    if (n < 1) return std::nullopt;
    for (ShownNode& shown : findShownNamedNodes(root, screen)) {
        // `n` counts down only on a name match: with n = 2 the first match leaves 1 and the second
        // reaches 0 and is returned.
        if (shown.node->getName() == name && --n == 0) return std::move(shown);
    }
    return std::nullopt;
}

std::string nodeKindName(const Node& node) {
    // The first cast that succeeds decides, so a class has to be tested before any class it
    // derives from.
    if (dynamic_cast<const Button*>(&node)) return "button";
    if (dynamic_cast<const Text*>(&node) || dynamic_cast<const Label*>(&node)) return "text";
    if (dynamic_cast<const ImageView*>(&node)) return "image";
    if (dynamic_cast<const PageView*>(&node)) return "page";
    if (dynamic_cast<const ListView*>(&node)) return "list";
    if (dynamic_cast<const Panel*>(&node)) return "panel";
    if (dynamic_cast<const Sprite*>(&node)) return "sprite";
    if (dynamic_cast<const LayerColor*>(&node)) return "layer";
    return "node";
}

std::string shownText(const Node& node) {
    if (const auto* text = dynamic_cast<const Text*>(&node)) return text->getString();
    if (const auto* label = dynamic_cast<const Label*>(&node)) return label->getString();
    if (const auto* button = dynamic_cast<const Button*>(&node)) return button->getTitleText();
    return {};
}

} // namespace engine
