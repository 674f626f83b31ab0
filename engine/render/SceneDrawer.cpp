/*
 * Walks a node tree depth first and hands each visible drawable to a Renderer with the transform,
 * opacity and colour gathered on the way down. drawNode recurses over the children and passes
 * frozen nodes to drawFrozenNode, which replays their kept calls or comes back to drawNode to
 * record them. The walk starts in drawTree, either for the running scene, in a frame the caller
 * ends, or for a PNG, on a headless renderer that lives for that one call.
 */
#include "engine/render/SceneDrawer.h"

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

namespace {

void drawNode(Node& node, Renderer& renderer, const DrawState& parent, bool parentCascadesOpacity,
              bool parentCascadesColor);

// A frozen node is drawn from the calls it kept, else drawn as it is and
// those calls kept.
void drawFrozenNode(Node& node, Renderer& renderer, const DrawState& parent, bool parentCascadesOpacity,
                    bool parentCascadesColor) {
    if (const FrozenPicture* picture = node.getFrozenPicture(); picture != nullptr && renderer.drawFrozen(*picture)) {
        return;
    }
    // False when the renderer is not recording or an outer node is already being frozen; this node
    // is then drawn without keeping a picture of its own.
    const bool keeping = renderer.beginFreezing();
    // With the flag still set, drawNode would call back here without end.
    node.setDrawingFrozen(false);  // drawn as it is, just this once
    drawNode(node, renderer, parent, parentCascadesOpacity, parentCascadesColor);
    node.setDrawingFrozen(true);
    if (keeping) node.setFrozenPicture(renderer.endFreezing());
}

void drawNode(Node& node, Renderer& renderer, const DrawState& parent, bool parentCascadesOpacity,
              bool parentCascadesColor) {
    if (!node.isVisible()) return;
    if (node.isDrawingFrozen()) {
        drawFrozenNode(node, renderer, parent, parentCascadesOpacity, parentCascadesColor);
        return;
    }
    DrawState state;
    state.world = node.nodeToParentTransform().then(parent.world);
    state.opacity = parentCascadesOpacity ? multiplyChannel(node.getOpacity(), parent.opacity) : node.getOpacity();
    state.color = parentCascadesColor ? multiplyColor(node.getColor(), parent.color) : node.getColor();

    auto* drawable = dynamic_cast<Drawable*>(&node);
    const bool clip = drawable != nullptr && drawable->clipsChildren();
    // Pushed before the children of negative z, so the clip holds for them and for the node's own
    // drawing too.
    if (clip) renderer.pushClip(state.world.apply(drawable->clipRect()));

    const auto& children = node.getChildren();
    // Relies on the children standing in ascending z: with -2, -1, 0 and 3, the first two are
    // drawn before the node and the others after it.
    auto firstNonNegative = std::find_if(children.begin(), children.end(),
                                         [](const RefPtr<Node>& c) { return c->getLocalZOrder() >= 0; });
    const bool cascadeOpacity = node.isCascadeOpacityEnabled();
    const bool cascadeColor = node.isCascadeColorEnabled();
    for (auto it = children.begin(); it != firstNonNegative; ++it) {
        drawNode(**it, renderer, state, cascadeOpacity, cascadeColor);
    }
    if (drawable != nullptr) drawable->draw(renderer, state);
    for (auto it = firstNonNegative; it != children.end(); ++it) {
        drawNode(**it, renderer, state, cascadeOpacity, cascadeColor);
    }
    if (clip) renderer.popClip();
}

} // namespace

void SceneDrawer::drawTree(Node& root, Renderer& renderer) {
    DrawState top;
    AffineTransform parentWorld;
    // A root inside a larger tree keeps its place on screen, but takes no opacity or colour from
    // its parent.
    if (Node* parent = root.getParent()) parentWorld = parent->nodeToWorldTransform();
    top.world = parentWorld;
    drawNode(root, renderer, top, false, false);
}

void SceneDrawer::drawRunningScene(Renderer& renderer, Color4B clear) {
    const Director& director = Director::instance();
    renderer.setViewport(director.getViewportMapping());
    renderer.beginFrame(clear);
    if (Scene* scene = director.getRunningScene()) drawTree(*scene, renderer);
}

bool SceneDrawer::renderToPNG(Node& scene, int pixelWidth, int pixelHeight, float designWidth, float designHeight,
                                const std::string& path) {
    Renderer* previous = Renderer::current();
    auto renderer = Renderer::createHeadless(pixelWidth, pixelHeight);
    if (!renderer) return false;
    renderer->setDesignSize(designWidth, designHeight);
    renderer->beginFrame();
    drawTree(scene, *renderer);
    renderer->endFrame();
    const bool ok = renderer->saveFramePNG(path);
    renderer.reset();
    Renderer::makeCurrent(previous);
    return ok;
}

} // namespace engine
