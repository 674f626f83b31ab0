#pragma once
// The ring that shows where the keyboard focus is: a rounded outline in the
// ink colour, edged in cream so that it reads on dark and light alike,
// drawn around the focused button's box, over everything of the game. It
// is a node of its own, drawn after the running scene, so the renderer's
// partial redraws see it as any other drawing.

#include "engine/base/Geometry.h"
#include "engine/render/DrawNode.h"

namespace engine {

class FocusRing {
public:
    FocusRing();

    // Around `box` (design units); drawn again only when the box changed.
    void showAround(const Rect& box);
    void hide();
    bool isShown() const { return node_->isVisible(); }
    Node& node() { return *node_; }

    // How far the ring stands off the button, and how round it is (its
    // inner corners' radius, as a share of the box's shorter side).
    static constexpr float kGap = 6;
    static constexpr float kInkWidth = 4;
    static constexpr float kEdgeWidth = 2;
    static constexpr float kRoundness = 0.3f;

private:
    RefPtr<DrawNode> node_;
    Rect drawnAround_;
    bool drawn_ = false;
};

} // namespace engine
