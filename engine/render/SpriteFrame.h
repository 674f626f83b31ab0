#pragma once
// A named piece of a texture: a whole picture file or one frame of an atlas.

#include "engine/render/Texture.h"

#include <memory>

namespace engine {

struct SpriteFrame {
    std::shared_ptr<Texture> texture;
    // Where the picture lies in the texture, in pixels, top-left origin.
    // width/height are the picture's own size; a rotated frame is stored
    // turned 90 degrees clockwise and so covers height x width texels.
    int x = 0, y = 0, width = 0, height = 0;
    bool rotated = false;
    // Size of the picture before its blank border was trimmed away, and the
    // offset of the trimmed picture's centre from the original centre
    // (y up, as in the scene).
    float sourceWidth = 0, sourceHeight = 0;
    float offsetX = 0, offsetY = 0;

    static SpriteFrame wholeTexture(std::shared_ptr<Texture> texture);
};

} // namespace engine
