#pragma once
// A push button: a normal, a pressed and a disabled picture, an optional
// title, and a pressed look that zooms the picture by a scale (the game uses
// -0.2: the button shrinks to 0.8 while held). Not bright, it shows the
// disabled picture, or the normal one greyed when it has none.

#include "engine/render/Label.h"
#include "engine/render/SpriteFrame.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine {

class Button : public Widget {
public:
    static RefPtr<Button> create();
    // Null (logged) when the normal picture does not exist.
    static RefPtr<Button> create(const std::string& normal, const std::string& pressed = "",
                                 const std::string& disabled = "");

    Button();

    // An empty name keeps the picture; false (logged) when one is missing.
    bool loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled = "");
    bool loadTextureNormal(const std::string& file);
    bool loadTexturePressed(const std::string& file);
    bool loadTextureDisabled(const std::string& file);
    const std::string& getNormalFile() const { return normalFile_; }
    const std::string& getPressedFile() const { return pressedFile_; }
    const std::string& getDisabledFile() const { return disabledFile_; }

    // Off: the button takes its picture's size. On: the picture stretches
    // over the content size.
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }

    void setPressedActionEnabled(bool enabled) { pressedAction_ = enabled; }
    bool isPressedActionEnabled() const { return pressedAction_; }
    void setZoomScale(float scale) { zoomScale_ = scale; }
    float getZoomScale() const { return zoomScale_; }
    // The scale the pictures are drawn at now.
    float getCurrentZoom() const;

    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleFontName(const std::string& fontName);
    void setTitleFontSize(int size);
    void setTitleColor(Color3B color);
    Label* getTitleRenderer();

    void draw(Renderer& renderer, const DrawState& state) override;

protected:
    RefPtr<Widget> createCloneInstance() const override { return create(); }
    void copyOwnFields(const Widget& from) override;

private:
    bool loadInto(const std::string& file, SpriteFrame& frame, std::string& name);
    void fitToNormal();

    SpriteFrame normal_, pressed_, disabled_;
    std::string normalFile_, pressedFile_, disabledFile_;
    bool scale9_ = false;
    bool pressedAction_ = false;
    float zoomScale_ = 0;
    RefPtr<Label> title_;
};

} // namespace engine
