#pragma once
// How much of the frame a benchmark's frames drew, on average, in percent:
// 100 for frames drawn whole, less when only what changed is drawn again.

#include "engine/render/Renderer.h"

namespace benchsupport {

class RedrawShare {
public:
    void add(const engine::Renderer& renderer) {
        const engine::Redraw& redraw = renderer.lastRedraw();
        double share = 1.0;
        if (!redraw.whole) {
            double pixels = 0;
            for (const SDL_Rect& r : redraw.rects) pixels += static_cast<double>(r.w) * r.h;
            share = pixels / (static_cast<double>(renderer.pixelWidth()) * renderer.pixelHeight());
        }
        total_ += share;
        ++frames_;
    }
    double percent() const { return frames_ > 0 ? 100.0 * total_ / frames_ : 0.0; }

private:
    double total_ = 0;
    long frames_ = 0;
};

}  // namespace benchsupport
