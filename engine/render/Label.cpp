#include "engine/render/Label.h"

#include "engine/render/Sprite.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Texture.h"

#include <SDL.h>

namespace engine {

RefPtr<Label> Label::create(const std::string& text, const std::string& fontName, int fontSize) {
    auto label = makeRef<Label>();
    label->style_.fontName = fontName;
    label->style_.fontSize = fontSize > 0 ? fontSize : 1;
    label->setString(text);
    return label;
}

Label::Label() {
    setAnchorPoint({0.5f, 0.5f});
    refresh();
}

void Label::setString(const std::string& text) {
    if (text == text_ && texture_) return;
    text_ = text;
    refresh();
}

void Label::setFontName(const std::string& fontName) {
    style_.fontName = fontName;
    refresh();
}

void Label::setFontSize(int size) {
    style_.fontSize = size > 0 ? size : 1;
    refresh();
}

void Label::setTextColor(Color4B color) {
    style_.color = color;
    refresh();
}

Color4B Label::getTextColor() const { return style_.color; }

void Label::enableOutline(Color4B color, int size) {
    style_.outlineColor = color;
    style_.outlineSize = size > 0 ? size : 0;
    refresh();
}

void Label::setAdditionalKerning(float spacing) {
    style_.letterSpacing = spacing;
    refresh();
}

void Label::setAlignment(TextAlign align) {
    style_.align = align;
    refresh();
}

void Label::setDimensions(float width, float height) {
    dimensions_ = {width > 0 ? width : 0, height > 0 ? height : 0};
    refresh();
}

// The text is drawn into its picture as soon as it changes, so its size is
// known at once, with or without a window.
void Label::refresh() {
    texture_.reset();
    TextMetrics metrics;
    SDL_Surface* surface = TextRenderer::render(style_, text_, dimensions_.width, &metrics);
    if (surface != nullptr) {
        lineCount_ = metrics.lineCount;
        textSize_ = text_.empty() ? Size{0, static_cast<float>(metrics.height)}
                                  : Size{static_cast<float>(surface->w), static_cast<float>(surface->h)};
        texture_ = Texture::fromSurface(surface, "label");
    } else {
        textSize_ = {};
        lineCount_ = 0;
    }
    Size content = textSize_;
    if (dimensions_.width > 0) content.width = dimensions_.width;
    if (dimensions_.height > 0) content.height = dimensions_.height;
    setContentSize(content);
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    if (!texture_ || text_.empty() || state.opacity == 0) return;
    const Size content = getContentSize();
    float x = 0;
    if (style_.align == TextAlign::Center) x = (content.width - textSize_.width) / 2;
    if (style_.align == TextAlign::Right) x = content.width - textSize_.width;
    DrawState placed = state;
    const AffineTransform offset{1, 0, 0, 1, x, content.height - textSize_.height};
    placed.world = offset.then(state.world);
    drawSpriteFrame(renderer, SpriteFrame::wholeTexture(texture_), textSize_, false, placed);
}

} // namespace engine
