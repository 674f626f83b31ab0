/*
 * Fills a node's content rectangle with one plain colour, whose alpha is kept as the node's
 * opacity.
 */
#include "engine/render/LayerColor.h"

#include "engine/render/Renderer.h"

namespace engine {

RefPtr<LayerColor> LayerColor::create(Color4B color, float width, float height) {
    auto layer = makeRef<LayerColor>();
    layer->setColor({color.r, color.g, color.b});
    layer->setOpacity(color.a);
    layer->setContentSize({width, height});
    return layer;
}

LayerColor::LayerColor() { setIgnoreAnchorPointForPosition(true); }

void LayerColor::draw(Renderer& renderer, const DrawState& state) {
    if (state.opacity == 0) return;
    // Colour and opacity come from the draw state handed in, not from what create stored.
    renderer.fillRect(state.world, getContentSize(), {state.color.r, state.color.g, state.color.b, state.opacity});
}

} // namespace engine
