#include "util/AmountFit.h"

#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace util {

engine::Rect screenBox(const engine::Node& node) {
    const engine::Size size = node.getContentSize();
    return node.nodeToWorldTransform().apply(engine::Rect(0.0f, 0.0f, size.width, size.height));
}

namespace {

// How many design units one unit of the text's own width takes on the
// screen before the text's own scale: the scales of its ancestors.
float ancestorsScaleX(const engine::Node& text) {
    const engine::Node* parent = text.getParent();
    if (!parent) return 1.0f;
    const engine::Vec2 origin = parent->convertToWorldSpace({0.0f, 0.0f});
    const engine::Vec2 unit = parent->convertToWorldSpace({1.0f, 0.0f});
    return std::hypot(unit.x - origin.x, unit.y - origin.y);
}

} // namespace

AmountFit::AmountFit(engine::Text& text, float left, float right) : text_(&text) {
    // The anchor stays put: a text anchored at its left edge may use all the
    // span to its right, a centred one twice the nearer side.
    const float anchorX = text.getParent() ? text.getParent()->convertToWorldSpace(text.getPosition()).x
                                           : text.getPositionX();
    const float share = text.getAnchorPoint().x;
    float width = std::numeric_limits<float>::max();
    if (share > 0.0f) width = std::min(width, (anchorX - left) / share);
    if (share < 1.0f) width = std::min(width, (right - anchorX) / (1.0f - share));
    const float scale = ancestorsScaleX(text);
    maxWidth_ = std::max(width, 0.0f) / (scale > 0.0f ? scale : 1.0f);
}

AmountFit AmountFit::besideBasket(engine::Text& text, const engine::Node* basket, const engine::Node* board) {
    // The board's rounded frame is drawn inside its picture.
    constexpr float kBasketGap = 8.0f;
    constexpr float kBoardFrame = 14.0f;
    constexpr float kAnyWidth = std::numeric_limits<float>::max();
    if (!basket || !board) return AmountFit(text, -kAnyWidth, kAnyWidth);
    return AmountFit(text, screenBox(*basket).getMaxX() + kBasketGap, screenBox(*board).getMaxX() - kBoardFrame);
}

AmountFit AmountFit::afterCaption(engine::Text& text, const engine::Node& caption) {
    constexpr float kCaptionGap = 8.0f;
    return AmountFit(text, screenBox(caption).getMaxX() + kCaptionGap, std::numeric_limits<float>::max());
}

void AmountFit::show(const std::string& amount) {
    // Measuring renders the text: only a new amount is measured.
    if (!text_ || (amount == text_->getString() && measured_)) return;
    measured_ = true;
    text_->setString(amount);
    const float natural = text_->getContentSize().width;
    text_->setScale(natural > maxWidth_ && natural > 0.0f ? maxWidth_ / natural : 1.0f);
}

} // namespace util
