/*
 * Fills its rectangle with a background colour, tinted and faded by the draw state it is given,
 * and offers the same rectangle for clipping children.
 */
#include "engine/ui/Panel.h"

#include "engine/render/Renderer.h"

namespace engine {

RefPtr<Panel> Panel::create() { return makeRef<Panel>(); }

Panel::Panel() = default;

Rect Panel::clipRect() const { return {0, 0, getContentSize().width, getContentSize().height}; }

void Panel::draw(Renderer& renderer, const DrawState& state) {
    const std::uint8_t alpha = multiplyChannel(background_.a, state.opacity);
    // The combined alpha is tested, so a fully faded panel skips the fill too.
    if (alpha == 0) return;
    const Color3B tint = multiplyColor({background_.r, background_.g, background_.b}, state.color);
    renderer.fillRect(state.world, getContentSize(), {tint.r, tint.g, tint.b, alpha});
}

void Panel::copyOwnFields(const Widget& from) {
    const auto& other = static_cast<const Panel&>(from);
    background_ = other.background_;
    clipping_ = other.clipping_;
}

} // namespace engine
