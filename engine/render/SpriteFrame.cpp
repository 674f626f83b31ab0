/*
 * Makes a frame that covers an entire texture, untrimmed and unrotated; a null texture gives a
 * frame of zero size.
 */
#include "engine/render/SpriteFrame.h"

namespace engine {

SpriteFrame SpriteFrame::wholeTexture(std::shared_ptr<Texture> texture) {
    SpriteFrame frame;
    if (texture) {
        frame.width = texture->width();
        frame.height = texture->height();
        frame.sourceWidth = static_cast<float>(frame.width);
        frame.sourceHeight = static_cast<float>(frame.height);
    }
    frame.texture = std::move(texture);
    return frame;
}

} // namespace engine
