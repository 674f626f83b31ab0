#pragma once
// A grid over the whole window, for lining things up during development.
// Settings take effect at the next entry into the scene.

#include "engine/base/Color.h"
#include "engine/core/Layer.h"

namespace util {

class GridLayer : public engine::Layer {
public:
    static engine::RefPtr<GridLayer> create();

    void onEnter() override;

    void setInterval(float interval) { interval_ = interval; }
    void setLineSize(float lineSize) { lineSize_ = lineSize; }
    void setColor(engine::Color4B color) { color_ = color; }

private:
    float interval_ = 64.0f;
    float lineSize_ = 1.0f;
    engine::Color4B color_{engine::Color3B::kGray, 255};
};

} // namespace util
