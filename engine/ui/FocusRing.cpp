#include "engine/ui/FocusRing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {
namespace {

constexpr Color4B kInk{0x4A, 0x3A, 0x34, 255};
constexpr Color4B kCream{0xFF, 0xF4, 0xE0, 255};
constexpr int kCornerSteps = 6;

// The outline of `box` grown by `grow`, its corners rounded with `radius`
// (no more than half a side), counter-clockwise from the bottom right corner.
std::vector<Vec2> roundedOutline(const Rect& box, float grow, float radius) {
    const float left = box.getMinX() - grow, right = box.getMaxX() + grow;
    const float bottom = box.getMinY() - grow, top = box.getMaxY() + grow;
    const float r = std::max(0.0f, std::min({radius, (right - left) / 2, (top - bottom) / 2}));
    const Vec2 centres[4] = {{right - r, bottom + r}, {right - r, top - r}, {left + r, top - r}, {left + r, bottom + r}};
    std::vector<Vec2> points;
    points.reserve(4 * (kCornerSteps + 1));
    for (int corner = 0; corner < 4; ++corner) {
        const float start = (static_cast<float>(corner) - 1) * std::numbers::pi_v<float> / 2;
        for (int step = 0; step <= kCornerSteps; ++step) {
            const float angle = start + static_cast<float>(step) * std::numbers::pi_v<float> / 2 / kCornerSteps;
            points.push_back(centres[corner] + Vec2{std::cos(angle), std::sin(angle)} * r);
        }
    }
    return points;
}

// The band from `from` to `from + width` off the box, its corners following
// the ring's rounding, drawn as one quad a side of its outline.
void drawBand(DrawNode& node, const Rect& box, float from, float width, Color4B color) {
    const float rounding = FocusRing::kRoundness * std::min(box.size.width, box.size.height);
    const auto radiusAt = [rounding](float grow) { return rounding + grow; };
    const std::vector<Vec2> inner = roundedOutline(box, from, radiusAt(from));
    const std::vector<Vec2> outer = roundedOutline(box, from + width, radiusAt(from + width));
    for (std::size_t i = 0; i < inner.size(); ++i) {
        const std::size_t next = (i + 1) % inner.size();
        node.drawSolidPoly({inner[i], inner[next], outer[next], outer[i]}, color);
    }
}

} // namespace

FocusRing::FocusRing() : node_(DrawNode::create()) { node_->setVisible(false); }

void FocusRing::showAround(const Rect& box) {
    node_->setVisible(true);
    if (drawn_ && drawnAround_.origin == box.origin && drawnAround_.size == box.size) return;
    drawn_ = true;
    drawnAround_ = box;
    node_->clear();
    drawBand(*node_, box, kGap - kEdgeWidth, kEdgeWidth, kCream);
    drawBand(*node_, box, kGap, kInkWidth, kInk);
    drawBand(*node_, box, kGap + kInkWidth, kEdgeWidth, kCream);
}

void FocusRing::hide() { node_->setVisible(false); }

} // namespace engine
