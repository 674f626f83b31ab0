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
    const Size size = getContentSize();
    const Rgba colour{state.color.r, state.color.g, state.color.b, state.opacity};
    const Vec2 local[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    DrawVertex quad[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = state.world.apply(local[i]);
        quad[i] = DrawVertex{p.x, p.y, colour, 0, 0};
    }
    renderer.drawQuad(nullptr, quad);
}

} // namespace engine
