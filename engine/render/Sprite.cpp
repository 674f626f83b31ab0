/*
 * Shows one sprite frame, either a whole texture or a named part of one, as a textured quad. The
 * setters all end in the overload taking a SpriteFrame, which stores the frame and resets the
 * content size. Drawing then fits the frame to whatever the content size is at that moment, so a
 * later resize stretches the picture. The geometry lives in free functions that need no Sprite.
 */
#include "engine/render/Sprite.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <utility>

namespace engine {

RefPtr<Sprite> Sprite::create() { return makeRef<Sprite>(); }

RefPtr<Sprite> Sprite::create(const std::string& fileName) {
    auto sprite = makeRef<Sprite>();
    // A failed load gives an empty reference rather than a sprite without a picture, so callers
    // must check the result.
    if (!sprite->setTexture(fileName)) return {};
    return sprite;
}

RefPtr<Sprite> Sprite::createWithSpriteFrameName(const std::string& frameName) {
    auto sprite = makeRef<Sprite>();
    if (!sprite->setSpriteFrame(frameName)) return {};
    return sprite;
}

RefPtr<Sprite> Sprite::createWithSpriteFrame(const SpriteFrame& frame) {
    auto sprite = makeRef<Sprite>();
    sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

bool Sprite::setTexture(const std::string& fileName) {
    auto texture = TextureCache::instance().addImage(fileName);
    if (!texture) return false;
    setSpriteFrame(SpriteFrame::wholeTexture(std::move(texture)));
    // Set last, because setSpriteFrame clears the name. On a failed load neither the name nor the
    // old frame is touched.
    resourceName_ = fileName;
    return true;
}

bool Sprite::setSpriteFrame(const std::string& frameName) {
    const SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(frameName);
    if (frame == nullptr) {
        logError("sprite frame not found: " + frameName);
        return false;
    }
    setSpriteFrame(*frame);
    resourceName_ = frameName;
    return true;
}

void Sprite::setSpriteFrame(const SpriteFrame& frame) {
    frame_ = frame;
    resourceName_.clear();
    // Takes the untrimmed source size, so frames trimmed differently keep the same layout box and
    // anchor.
    setContentSize({frame.sourceWidth, frame.sourceHeight});
}

void spriteFrameQuad(const SpriteFrame& frame, Size contentSize, bool flippedX, const DrawState& state,
                     DrawVertex (&out)[4]) {
    const float w = static_cast<float>(frame.width);
    const float h = static_cast<float>(frame.height);
    const float sx = frame.sourceWidth > 0 ? contentSize.width / frame.sourceWidth : 1;
    const float sy = frame.sourceHeight > 0 ? contentSize.height / frame.sourceHeight : 1;
    // Places the trimmed picture within its source box, then scales. Source width 100, frame width
    // 60, offset 5 and content width 200 give a scale of 2, x0 = (20 + 5) * 2 = 50 and x1 = 50 +
    // 120 = 170.
    float x0 = ((frame.sourceWidth - w) / 2 + frame.offsetX) * sx;
    float x1 = x0 + w * sx;
    const float y0 = ((frame.sourceHeight - h) / 2 + frame.offsetY) * sy;
    const float y1 = y0 + h * sy;
    // Mirrors the position about the middle of the content box, so an off-centre trim moves to the
    // other side: 50 to 170 within 200 becomes 30 to 150.
    if (flippedX) {
        const float left = contentSize.width - x1;
        x1 = contentSize.width - x0;
        x0 = left;
    }
    const float texW = frame.texture ? static_cast<float>(frame.texture->width()) : 1;
    const float texH = frame.texture ? static_cast<float>(frame.texture->height()) : 1;
    const float left = static_cast<float>(frame.x) / texW;
    const float top = static_cast<float>(frame.y) / texH;
    // Texture corners for bottom-left, bottom-right, top-right, top-left.
    float uv[4][2];
    if (frame.rotated) {  // stored turned 90 degrees clockwise
        // Width and height are those of the upright picture, so in the texture they trade places:
        // a 60 x 20 frame takes up 20 across and 60 down, with its bottom-left corner at the top
        // left.
        const float right = (static_cast<float>(frame.x) + h) / texW;
        const float bottom = (static_cast<float>(frame.y) + w) / texH;
        const float corners[4][2] = {{left, top}, {left, bottom}, {right, bottom}, {right, top}};
        std::copy(&corners[0][0], &corners[0][0] + 8, &uv[0][0]);
    } else {
        const float right = (static_cast<float>(frame.x) + w) / texW;
        const float bottom = (static_cast<float>(frame.y) + h) / texH;
        const float corners[4][2] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
        std::copy(&corners[0][0], &corners[0][0] + 8, &uv[0][0]);
    }
    // Moving the quad does not mirror its contents; exchanging the left and right texture corners
    // does, for turned and upright frames alike.
    if (flippedX) {
        std::swap(uv[0], uv[1]);
        std::swap(uv[2], uv[3]);
    }
    const Vec2 local[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    const Color4B colour{state.color.r, state.color.g, state.color.b, state.opacity};
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = state.world.apply(local[i]);
        out[i] = DrawVertex{p.x, p.y, colour, uv[i][0], uv[i][1]};
    }
}

void drawSpriteFrame(Renderer& renderer, const SpriteFrame& frame, Size contentSize, bool flippedX,
                     const DrawState& state) {
    // Without a texture there is nothing to show, and at opacity 0 the quad would be invisible, so
    // the work is skipped.
    if (!frame.texture || state.opacity == 0) return;
    DrawVertex quad[4];
    spriteFrameQuad(frame, contentSize, flippedX, state, quad);
    renderer.drawQuad(frame.texture.get(), quad);
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    drawSpriteFrame(renderer, frame_, getContentSize(), flippedX_, state);
}

} // namespace engine
