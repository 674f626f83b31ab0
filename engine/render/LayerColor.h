#pragma once
// A solid rectangle of colour: the node's colour and opacity over its
// content size. Like every layer its position is its bottom-left corner.

#include "engine/core/Node.h"
#include "engine/render/Drawable.h"

namespace engine {

class LayerColor : public Node, public Drawable {
public:
    static RefPtr<LayerColor> create(Color4B color, float width, float height);

    LayerColor();

    void draw(Renderer& renderer, const DrawState& state) override;
};

} // namespace engine
