/*
 * Draws a button from up to three pictures and a title, and keeps its content size equal to the
 * normal picture's source size while scale9 is off. The look is worked out anew at each draw from
 * the widget's bright and highlighted states, so a state change needs no update of the pictures.
 * The title label is made on first use and drawn by draw() itself, over the picture and under the
 * same zoom.
 */
#include "engine/ui/Button.h"

#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace engine {

RefPtr<Button> Button::create() { return makeRef<Button>(); }

// Null when any of the three names fails to load, not just the normal one; an empty name counts as
// loaded.
RefPtr<Button> Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    auto button = makeRef<Button>();
    if (!button->loadTextures(normal, pressed, disabled)) return {};
    return button;
}

Button::Button() {
    setAnchorPoint({0.5f, 0.5f});
    setTouchEnabled(true);
    setKeyboardFocusable(true);
}

// The frame and its file name change together and only once the texture is there, so a failed load
// leaves the previous picture in place.
bool Button::loadInto(const std::string& file, SpriteFrame& frame, std::string& name) {
    if (file.empty()) return true;
    auto texture = TextureCache::instance().addImage(file);
    if (!texture) return false;
    frame = SpriteFrame::wholeTexture(std::move(texture));
    name = file;
    return true;
}

// All three are tried before the results are combined: a missing normal picture does not keep the
// other two from loading.
bool Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    const bool a = loadTextureNormal(normal);
    const bool b = loadTexturePressed(pressed);
    const bool c = loadTextureDisabled(disabled);
    return a && b && c;
}

bool Button::loadTextureNormal(const std::string& file) {
    if (!loadInto(file, normal_, normalFile_)) return false;
    fitToNormal();
    return true;
}

bool Button::loadTexturePressed(const std::string& file) { return loadInto(file, pressed_, pressedFile_); }

bool Button::loadTextureDisabled(const std::string& file) { return loadInto(file, disabled_, disabledFile_); }

void Button::setScale9Enabled(bool enabled) {
    scale9_ = enabled;
    fitToNormal();
}

// Switching scale9 off comes through here too, and replaces a size set meanwhile with the
// picture's own.
void Button::fitToNormal() {
    if (!scale9_ && normal_.texture) setContentSize({normal_.sourceWidth, normal_.sourceHeight});
}

float Button::getCurrentZoom() const { return pressedAction_ && isHighlighted() ? 1 + zoomScale_ : 1; }

// The title setters go through here, so even setting an empty text makes the label; getTitleText()
// does not.
Label* Button::getTitleRenderer() {
    if (!title_) title_ = Label::create("", Label::kDefaultFont, 24);
    return title_.get();
}

void Button::setTitleText(const std::string& text) { getTitleRenderer()->setString(text); }
std::string Button::getTitleText() const { return title_ ? title_->getString() : std::string(); }
void Button::setTitleFontName(const std::string& fontName) { getTitleRenderer()->setFontName(fontName); }
void Button::setTitleFontSize(int size) { getTitleRenderer()->setFontSize(size); }
void Button::setTitleColor(Color3B color) { getTitleRenderer()->setTextColor({color.r, color.g, color.b, 255}); }

void Button::draw(Renderer& renderer, const DrawState& state) {
    const Size size = getContentSize();
    // The pressed zoom scales the picture and title about the centre.
    const float zoom = getCurrentZoom();
    DrawState zoomed = state;
    // The shift keeps the centre in place: at width 100 and zoom 0.8 it is 50 * 0.2 = 10, so the
    // picture spans 10 to 90.
    const AffineTransform aboutCentre{zoom, 0, 0, zoom, size.width / 2 * (1 - zoom), size.height / 2 * (1 - zoom)};
    zoomed.world = aboutCentre.then(state.world);

    const SpriteFrame* picture = &normal_;
    // Not bright wins over highlighted: the pressed picture is then left out, though the zoom
    // above still applies.
    if (!isBright()) {
        if (disabled_.texture) picture = &disabled_;
        else zoomed.color = multiplyColor(zoomed.color, Color3B::kGray);
    } else if (isHighlighted() && pressed_.texture) {
        picture = &pressed_;
    }
    drawSpriteFrame(renderer, *picture, size, false, zoomed);
    if (title_ && !title_->getString().empty()) {
        const Size text = title_->getContentSize();
        DrawState titleState = zoomed;
        // A text wider than the button gets a negative offset and overhangs both sides alike: 120
        // on 100 starts at -10.
        const AffineTransform centred{1, 0, 0, 1, (size.width - text.width) / 2, (size.height - text.height) / 2};
        titleState.world = centred.then(zoomed.world);
        title_->draw(renderer, titleState);
    }
}

// The cast is unchecked, so `from` must be a Button.
void Button::copyOwnFields(const Widget& from) {
    const auto& other = static_cast<const Button&>(from);
    normal_ = other.normal_;
    pressed_ = other.pressed_;
    disabled_ = other.disabled_;
    normalFile_ = other.normalFile_;
    pressedFile_ = other.pressedFile_;
    disabledFile_ = other.disabledFile_;
    scale9_ = other.scale9_;
    pressedAction_ = other.pressedAction_;
    zoomScale_ = other.zoomScale_;
    // The copy gets a label of its own, so later changes to one title leave the other alone.
    if (other.title_) {
        Label* title = getTitleRenderer();
        title->setFontName(other.title_->getFontName());
        title->setFontSize(other.title_->getFontSize());
        title->setTextColor(other.title_->getTextColor());
        title->setString(other.title_->getString());
    }
    // The frames were assigned without fitToNormal(), so the size has to be copied too; under
    // scale9 it may differ from the picture's.
    setContentSize(other.getContentSize());
}

} // namespace engine
