#include "engine/render/Label.h"

#include "engine/render/Sprite.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TextStrips.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Overlapping by more than an edge: a strip that only touches the view is
// not in it.
bool overlaps(const Rect& a, const Rect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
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
    // An empty text equals the initial one, so setString returns early here; the first rendering
    // still happens because changed_ starts out true.
    label->setString(text);
    return label;
}

Label::Label() { setAnchorPoint({0.5f, 0.5f}); }

Label::~Label() = default;

std::uint64_t Label::renderCount() { return renders(); }

// [SECTION] Text and style

void Label::setString(const std::string& text) {
    // An equal text keeps the picture and a size set from outside; the style setters mark a change
    // even for the same value.
    if (text == text_) return;
    text_ = text;
    markChanged();
}

// A setter given what the label already shows changes nothing: a screen
// that sets its texts every frame renders none of them again.
template <typename T>
void Label::change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    markChanged();
}

void Label::setFontName(const std::string& fontName) { change(style_.fontName, fontName); }

void Label::setFontSize(int size) { change(style_.fontSize, size > 0 ? size : 1); }

void Label::setTextColor(Color4B color) { change(style_.color, color); }

Color4B Label::getTextColor() const { return style_.color; }

void Label::enableOutline(Color4B color, int size) {
    change(style_.outlineColor, color);
    change(style_.outlineSize, size > 0 ? size : 0);
}

void Label::setAdditionalKerning(float spacing) { change(style_.letterSpacing, spacing); }

void Label::setAlignment(TextAlign align) { change(style_.align, align); }

void Label::setDimensions(float width, float height) {
    change(dimensions_, Size{width > 0 ? width : 0, height > 0 ? height : 0});
}

// [SECTION] Measuring

std::optional<float> Label::getClosestInkGap() const {
    return TextRenderer::closestInkGap(style_, text_, dimensions_.width);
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
    // A pending render would overwrite the new size at the next query, so it runs first.
    renderIfChanged();
    Node::setContentSize(size);
}

// [SECTION] Rendering and drawing

void Label::renderIfChanged() const {
    if (changed_) const_cast<Label*>(this)->render();
}

void Label::render() {
    // Not raised again when no layout comes back: the label then stays empty until a setter marks
    // a change, instead of trying at each query.
    changed_ = false;
    ++renders();
    picture_.reset();
    strips_.reset();
    textSize_ = {};
    lineCount_ = 0;
    std::shared_ptr<const TextLayout> layout = TextRenderer::layOut(style_, text_, dimensions_.width);
    if (layout) {
        lineCount_ = static_cast<int>(layout->lines.size());
        // An empty text takes no width, but a line's height.
        textSize_ = text_.empty() ? Size{0, static_cast<float>(layout->height + 2 * style_.outlineSize)}
                                  : Size{static_cast<float>(layout->pictureWidth()),
                                         static_cast<float>(layout->pictureHeight())};
        if (TextStrips::fitsOneStrip(*layout)) {
            picture_ = Texture::fromSurface(TextRenderer::renderRows(*layout, 0, layout->pictureHeight()), "label");
        } else {
            strips_ = std::make_unique<TextStrips>(std::move(layout));
        }
    }
    // Dimensions of 200 by 0 around a text of 150 by 40 give a content size of 200 by 40, while
    // textSize_ stays 150 by 40.
    Size content = textSize_;
    if (dimensions_.width > 0) content.width = dimensions_.width;
    if (dimensions_.height > 0) content.height = dimensions_.height;
    Node::setContentSize(content);
}

std::size_t Label::getStripCount() const {
    renderIfChanged();
    if (strips_) return strips_->count();
    return picture_ ? 1 : 0;
}

std::vector<std::size_t> Label::getRenderedStrips() const {
    renderIfChanged();
    std::vector<std::size_t> rendered;
    if (picture_) rendered.push_back(0);
    for (std::size_t i = 0; strips_ && i < strips_->count(); ++i) {
        if (strips_->isRendered(i)) rendered.push_back(i);
    }
    return rendered;
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    renderIfChanged();
    if ((!picture_ && !strips_) || text_.empty() || state.opacity == 0) return;
    const Size content = getContentSize();
    // With content 200 by 100 and text 150 by 40, x is 25 when centred, 50 at the right and
    // otherwise 0; y is 60, which puts the text at the top.
    float x = 0;
    if (style_.align == TextAlign::Center) x = (content.width - textSize_.width) / 2;
    if (style_.align == TextAlign::Right) x = content.width - textSize_.width;
    DrawState placed = state;
    const AffineTransform offset{1, 0, 0, 1, x, content.height - textSize_.height};
    placed.world = offset.then(state.world);
    if (picture_) {
        drawSpriteFrame(renderer, SpriteFrame::wholeTexture(picture_), textSize_, false, placed);
        return;
    }
    drawStripsInView(renderer, placed);
}

// A strip next to one in view is kept, so that scrolling back and forth
// over a seam does not render the same strip again and again.
void Label::drawStripsInView(Renderer& renderer, const DrawState& placed) {
    const Rect view = renderer.visibleDesignRect();
    const auto width = static_cast<float>(strips_->width());
    std::ptrdiff_t firstShown = -1;
    std::ptrdiff_t lastShown = -1;
    for (std::size_t i = 0; i < strips_->count(); ++i) {
        // Rows count from the top of the text: rows 300 to 399 of a text 1000 high have their
        // bottom edge at 1000 - 400 = 600.
        const TextStrips::Rows rows = strips_->rows(i);
        // Node space is y up: the strip's bottom edge, from the text's bottom.
        const float bottom = textSize_.height - static_cast<float>(rows.first + rows.count);
        const Size size{width, static_cast<float>(rows.count)};
        if (!overlaps(placed.world.apply(Rect{{0, bottom}, size}), view)) continue;
        if (firstShown < 0) firstShown = static_cast<std::ptrdiff_t>(i);
        lastShown = static_cast<std::ptrdiff_t>(i);
        // Asked for only after the overlap test, so strips out of view are not rendered. A null
        // picture still counts as shown for the range kept below.
        const std::shared_ptr<Texture>& picture = strips_->picture(i);
        if (picture == nullptr) continue;
        DrawState stripState = placed;
        stripState.world = AffineTransform{1, 0, 0, 1, 0, bottom}.then(placed.world);
        drawSpriteFrame(renderer, SpriteFrame::wholeTexture(picture), size, false, stripState);
    }
    if (firstShown < 0) {
        strips_->keepOnly(0, -1);  // out of view altogether
    } else {
        // With strips 3 and 4 in view, 2 to 5 are kept. At the ends the range reaches -1 or the
        // strip count, hence the signed indices.
        strips_->keepOnly(firstShown - 1, lastShown + 1);
    }
}

} // namespace engine
