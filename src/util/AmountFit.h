#pragma once
// Amounts grow to eighteen digits and five commas; the boards that show them
// do not. An amount set through here keeps its font size while it fits the
// free span of its board and shrinks evenly beyond it, so every digit of
// the largest amount stays inside the board and readable.
//
//     countFit_ = util::AmountFit::besideBasket(*countText, basket, board);
//     countFit_.show(util::toCommaValueStr(balance.toString()));

#include "engine/core/Node.h"

#include <string>

namespace engine {
class Text;
}

namespace util {

// A node's box on the screen, in design units (its four corners through
// every transform above it).
engine::Rect screenBox(const engine::Node& node);

class AmountFit {
public:
    AmountFit() = default;
    // `left` and `right` bound the span on the screen, in design units; the
    // text stays where the layout put it, its anchor fixed, and only its
    // width is bounded. An empty span (right below left) shows nothing wider
    // than nothing: the text shrinks to a point rather than overflow.
    AmountFit(engine::Text& text, float left, float right);
    // A hairball counter: the span from the basket's right edge to the
    // board's, each with a margin. Without a basket or a board picture (a
    // layout of tests or tools) the amount is shown at its size.
    static AmountFit besideBasket(engine::Text& text, const engine::Node* basket, const engine::Node* board);
    // An amount set flush right after its caption on the same line: the
    // span from the caption's right edge, with a margin, to the amount's
    // right edge.
    static AmountFit afterCaption(engine::Text& text, const engine::Node& caption);

    bool isBound() const { return text_ != nullptr; }
    // Sets the text and the scale that keeps it inside the span.
    void show(const std::string& amount);
    // The widest the text may be, in its own units.
    float maxWidth() const { return maxWidth_; }

private:
    engine::Text* text_ = nullptr;
    float maxWidth_ = 0.0f;
    bool measured_ = false;
};

} // namespace util
