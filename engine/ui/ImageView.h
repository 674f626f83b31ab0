#pragma once
// A picture widget whose picture the game replaces (icons, page pictures).
// It takes the picture's size unless scale-9 is on, then the picture
// stretches over the content size.

#include "engine/render/SpriteFrame.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine {

class ImageView : public Widget {
public:
    static RefPtr<ImageView> create(const std::string& file = "");

    ImageView();

    // False (logged; the old picture stays) when the file does not exist.
    bool loadTexture(const std::string& file);
    const std::string& getRenderFile() const { return file_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    void setScale9Enabled(bool enabled);

    void draw(Renderer& renderer, const DrawState& state) override;

protected:
    RefPtr<Widget> createCloneInstance() const override { return create(); }
    void copyOwnFields(const Widget& from) override;

private:
    SpriteFrame frame_;
    std::string file_;
    bool flippedX_ = false;
    bool scale9_ = false;
};

} // namespace engine
