#pragma once
// A widget container: a rectangle with an optional background colour that
// holds other nodes. Takes no touches until touch is enabled; list and page
// items are panels. Optionally clips its children to its rectangle.

#include "engine/ui/Widget.h"

namespace engine {

class Panel : public Widget {
public:
    static RefPtr<Panel> create();

    Panel();

    // A colour with opacity; alpha 0 (the default) draws nothing.
    void setBackGroundColor(Color4B color) { background_ = color; }
    Color4B getBackGroundColor() const { return background_; }
    void setClippingEnabled(bool clip) { clipping_ = clip; }
    bool isClippingEnabled() const { return clipping_; }

    void draw(Renderer& renderer, const DrawState& state) override;
    bool clipsChildren() const override { return clipping_; }
    Rect clipRect() const override;

protected:
    RefPtr<Widget> createCloneInstance() const override { return create(); }
    void copyOwnFields(const Widget& from) override;

private:
    Color4B background_{0, 0, 0, 0};
    bool clipping_ = false;
};

} // namespace engine
