/*
 * Draws evenly spaced vertical and horizontal lines across the window into a single draw node,
 * made as the layer enters the scene.
 */
#include "util/GridLayer.h"

#include "engine/core/Director.h"
#include "engine/render/DrawNode.h"

#include <cmath>

namespace util {

engine::RefPtr<GridLayer> GridLayer::create() { return engine::createWithInit<GridLayer>(); }

void GridLayer::onEnter() {
    Layer::onEnter();
    if (interval_ <= 0) return; // no grid rather than endless lines
    const auto size = engine::Director::instance().getWinSize();
    auto grid = engine::DrawNode::create();
    grid->setPosition(0, 0);
    // Rounding up keeps a last partial cell: width 1000 at interval 64 gives 15.625, so 16 lines
    // from 0 to 960. Width 960 gives 15 lines, the last at 896 and none on the far edge.
    const int columns = static_cast<int>(std::ceil(size.width / interval_));
    const int rows = static_cast<int>(std::ceil(size.height / interval_));
    for (int k = 0; k < columns; ++k) {
        grid->drawSegment({k * interval_, 0}, {k * interval_, size.height}, lineSize_, color_);
    }
    for (int k = 0; k < rows; ++k) {
        grid->drawSegment({0, k * interval_}, {size.width, k * interval_}, lineSize_, color_);
    }
    addChild(grid);
}

} // namespace util
