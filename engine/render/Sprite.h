#pragma once
// A picture in the scene: from a file or a named atlas frame, with
// horizontal flip, tint and opacity. Its content size is the picture's
// (untrimmed) size; a different content size stretches the picture.

#include "engine/core/Node.h"
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"

#include <string>

namespace engine {

class Sprite : public Node, public Drawable {
public:
    // An empty sprite, for code that sets the picture later.
    static RefPtr<Sprite> create();
    // Null (logged) when the file or frame does not exist.
    static RefPtr<Sprite> create(const std::string& fileName);
    static RefPtr<Sprite> createWithSpriteFrameName(const std::string& frameName);
    static RefPtr<Sprite> createWithSpriteFrame(const SpriteFrame& frame);

    Sprite();

    // Replace the picture; the content size follows it. False (logged, the
    // old picture stays) when it does not exist.
    bool setTexture(const std::string& fileName);
    bool setSpriteFrame(const std::string& frameName);
    void setSpriteFrame(const SpriteFrame& frame);
    const SpriteFrame& getSpriteFrame() const { return frame_; }
    const std::string& getResourceName() const { return resourceName_; }

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedX() const { return flippedX_; }

    void draw(Renderer& renderer, const DrawState& state) override;

private:
    SpriteFrame frame_;
    std::string resourceName_;
    bool flippedX_ = false;
};

// The four corners of a picture drawn into a node-space rectangle, in the
// order the renderer takes (bottom-left, bottom-right, top-right, top-left).
void spriteFrameQuad(const SpriteFrame& frame, Size contentSize, bool flippedX, const DrawState& state,
                     DrawVertex (&out)[4]);
// Draws the picture over the node-space rectangle (0,0)-(contentSize).
void drawSpriteFrame(Renderer& renderer, const SpriteFrame& frame, Size contentSize, bool flippedX,
                     const DrawState& state);

} // namespace engine
