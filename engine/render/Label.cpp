#include "engine/render/Label.h"

#include "engine/render/Sprite.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// Takes the surface; the strips top to bottom.
std::vector<std::shared_ptr<Texture>> cutIntoStrips(SDL_Surface* surface, int stripHeight) {
    std::vector<std::shared_ptr<Texture>> strips;
    if (surface->h <= stripHeight) {
        strips.push_back(Texture::fromSurface(surface, "label"));
        return strips;
    }
    for (int y = 0; y < surface->h; y += stripHeight) {
        const int rows = std::min(stripHeight, surface->h - y);
        SDL_Surface* strip = SDL_CreateRGBSurfaceWithFormat(0, surface->w, rows, 32, SDL_PIXELFORMAT_RGBA32);
        if (strip == nullptr) break;
        for (int r = 0; r < rows; ++r) {
            std::memcpy(static_cast<Uint8*>(strip->pixels) + r * strip->pitch,
                        static_cast<const Uint8*>(surface->pixels) + (y + r) * surface->pitch,
                        static_cast<std::size_t>(surface->w) * 4);
        }
        strips.push_back(Texture::fromSurface(strip, "label"));
    }
    SDL_FreeSurface(surface);
    return strips;
}

std::uint64_t& renders() {
    static std::uint64_t count = 0;
    return count;
}

} // namespace

RefPtr<Label> Label::create(const std::string& text, const std::string& fontName, int fontSize) {
    auto label = makeRef<Label>();
    label->style_.fontName = fontName;
    label->style_.fontSize = fontSize > 0 ? fontSize : 1;
    label->setString(text);
    return label;
}

Label::Label() { setAnchorPoint({0.5f, 0.5f}); }

std::uint64_t Label::renderCount() { return renders(); }

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    markChanged();
}

void Label::setFontName(const std::string& fontName) {
    style_.fontName = fontName;
    markChanged();
}

void Label::setFontSize(int size) {
    style_.fontSize = size > 0 ? size : 1;
    markChanged();
}

void Label::setTextColor(Color4B color) {
    style_.color = color;
    markChanged();
}

Color4B Label::getTextColor() const { return style_.color; }

void Label::enableOutline(Color4B color, int size) {
    style_.outlineColor = color;
    style_.outlineSize = size > 0 ? size : 0;
    markChanged();
}

void Label::setAdditionalKerning(float spacing) {
    style_.letterSpacing = spacing;
    markChanged();
}

void Label::setAlignment(TextAlign align) {
    style_.align = align;
    markChanged();
}

void Label::setDimensions(float width, float height) {
    dimensions_ = {width > 0 ? width : 0, height > 0 ? height : 0};
    markChanged();
}

Size Label::getTextSize() const {
    renderIfChanged();
    return textSize_;
}

int Label::getLineCount() const {
    renderIfChanged();
    return lineCount_;
}

Size Label::getContentSize() const {
    renderIfChanged();
    return Node::getContentSize();
}

// A size set from outside holds until the text changes again, as it did
// when every change rendered at once.
void Label::setContentSize(Size size) {
    renderIfChanged();
    Node::setContentSize(size);
}

void Label::renderIfChanged() const {
    if (changed_) const_cast<Label*>(this)->render();
}

void Label::render() {
    changed_ = false;
    ++renders();
    strips_.clear();
    TextMetrics metrics;
    SDL_Surface* surface = TextRenderer::render(style_, text_, dimensions_.width, &metrics);
    if (surface != nullptr) {
        lineCount_ = metrics.lineCount;
        textSize_ = text_.empty() ? Size{0, static_cast<float>(metrics.height)}
                                  : Size{static_cast<float>(surface->w), static_cast<float>(surface->h)};
        strips_ = cutIntoStrips(surface, kStripHeight);
    } else {
        textSize_ = {};
        lineCount_ = 0;
    }
    Size content = textSize_;
    if (dimensions_.width > 0) content.width = dimensions_.width;
    if (dimensions_.height > 0) content.height = dimensions_.height;
    Node::setContentSize(content);
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    renderIfChanged();
    if (strips_.empty() || text_.empty() || state.opacity == 0) return;
    const Size content = getContentSize();
    float x = 0;
    if (style_.align == TextAlign::Center) x = (content.width - textSize_.width) / 2;
    if (style_.align == TextAlign::Right) x = content.width - textSize_.width;
    DrawState placed = state;
    const AffineTransform offset{1, 0, 0, 1, x, content.height - textSize_.height};
    placed.world = offset.then(state.world);
    float top = textSize_.height;
    for (const auto& strip : strips_) {
        const Size size{static_cast<float>(strip->width()), static_cast<float>(strip->height())};
        DrawState stripState = placed;
        const AffineTransform down{1, 0, 0, 1, 0, top - size.height};
        stripState.world = down.then(placed.world);
        drawSpriteFrame(renderer, SpriteFrame::wholeTexture(strip), size, false, stripState);
        top -= size.height;
    }
}

} // namespace engine
