/*
 * Keeps a widget's content size in step with the label it owns. Changes that can alter the text's
 * extent go to the label and only mark the size as stale; the next size query measures the label
 * once and stores the result in the base class. Several setters in a row therefore cost one
 * measurement.
 */
#include "engine/ui/Text.h"

namespace engine {

RefPtr<Text> Text::create(const std::string& text, const std::string& fontName, int fontSize) {
    auto widget = makeRef<Text>();
    widget->label_->setFontName(fontName);
    widget->label_->setFontSize(fontSize);
    widget->setString(text);
    return widget;
}

Text::Text() : label_(makeRef<Label>()) {
    setAnchorPoint({0.5f, 0.5f});
    label_->setAlignment(TextAlign::Center);
    fit();
}

void Text::setString(const std::string& text) {
    label_->setString(text);
    fit();
}

void Text::setFontName(const std::string& fontName) {
    label_->setFontName(fontName);
    fit();
}

void Text::setFontSize(int size) {
    label_->setFontSize(size);
    fit();
}

// Colour and alignment don't mark the size as stale, so a size set from outside survives them.
void Text::setTextColor(Color4B color) { label_->setTextColor(color); }

void Text::setTextHorizontalAlignment(TextAlign align) { label_->setAlignment(align); }

void Text::setAdditionalKerning(float spacing) {
    label_->setAdditionalKerning(spacing);
    fit();
}

void Text::enableOutline(Color4B color, int size) {
    label_->enableOutline(color, size);
    fit();
}

void Text::setTextAreaSize(Size size) {
    label_->setDimensions(size.width, size.height);
    fit();
}

Size Text::getContentSize() const {
    if (fitPending_) {
        // A text is never a const object; only the size query is const.
        auto& self = const_cast<Text&>(*this);
        // Cleared before the base setter runs, so a size query made from inside it would not
        // measure again.
        self.fitPending_ = false;
        // The base setter is named explicitly because this class's override is for sizes set from
        // outside.
        self.Widget::setContentSize(label_->getContentSize());
    }
    return Widget::getContentSize();
}

// A size set from outside holds until a change of the text fits it again.
void Text::setContentSize(Size size) {
    // Without this, a pending fit would overwrite the given size at the next query.
    fitPending_ = false;
    Widget::setContentSize(size);
}

void Text::draw(Renderer& renderer, const DrawState& state) { label_->draw(renderer, state); }

void Text::copyOwnFields(const Widget& from) {
    // The cast relies on clone(), which pairs an object with a new one from its own
    // createCloneInstance().
    const Label& other = *static_cast<const Text&>(from).label_;
    label_->setFontName(other.getFontName());
    label_->setFontSize(other.getFontSize());
    label_->setTextColor(other.getTextColor());
    label_->setAlignment(other.getAlignment());
    label_->setAdditionalKerning(other.getAdditionalKerning());
    label_->setDimensions(other.getDimensions().width, other.getDimensions().height);
    label_->setString(other.getString());
    fit();
}

} // namespace engine
