/*
 * Shows one cached texture over the widget's content size. Loading a picture with scale-9 off, or
 * turning scale-9 off, resets that size to the picture's own. Drawing fills the content size
 * either way and does not look at the flag.
 */
#include "engine/ui/ImageView.h"

#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace engine {

RefPtr<ImageView> ImageView::create(const std::string& file) {
    auto view = makeRef<ImageView>();
    // An empty name is allowed here and gives a view with no picture yet; a name that fails to
    // load gives null.
    if (!file.empty() && !view->loadTexture(file)) return {};
    return view;
}

ImageView::ImageView() { setAnchorPoint({0.5f, 0.5f}); }

bool ImageView::loadTexture(const std::string& file) {
    auto texture = TextureCache::instance().addImage(file);
    if (!texture) return false;
    frame_ = SpriteFrame::wholeTexture(std::move(texture));
    file_ = file;
    if (!scale9_) setContentSize({frame_.sourceWidth, frame_.sourceHeight});
    return true;
}

void ImageView::setScale9Enabled(bool enabled) {
    scale9_ = enabled;
    if (!scale9_ && frame_.texture) setContentSize({frame_.sourceWidth, frame_.sourceHeight});
}

void ImageView::draw(Renderer& renderer, const DrawState& state) {
    drawSpriteFrame(renderer, frame_, getContentSize(), flippedX_, state);
}

void ImageView::copyOwnFields(const Widget& from) {
    const auto& other = static_cast<const ImageView&>(from);
    frame_ = other.frame_;
    file_ = other.file_;
    flippedX_ = other.flippedX_;
    scale9_ = other.scale9_;
}

} // namespace engine
