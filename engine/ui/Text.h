#pragma once
// A text widget backed by a label. With a text area the text wraps at the
// area's width; an area height of 0 grows to what the text needs, and
// getAutoRenderSize() tells the size the text itself takes (the credits fit
// their area to it).

#include "engine/render/Label.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine {

class Text : public Widget {
public:
    static RefPtr<Text> create(const std::string& text = "", const std::string& fontName = Label::kDefaultFont,
                               int fontSize = 24);

    Text();

    void setString(const std::string& text);
    const std::string& getString() const { return label_->getString(); }
    void setFontName(const std::string& fontName);
    void setFontSize(int size);
    void setTextColor(Color4B color);
    void setTextHorizontalAlignment(TextAlign align);
    // Extra space after each glyph (the Japanese counters use -8 and -6).
    void setAdditionalKerning(float spacing);
    void enableOutline(Color4B color, int size);

    void setTextAreaSize(Size size);
    Size getTextAreaSize() const { return label_->getDimensions(); }
    Size getAutoRenderSize() const { return label_->getTextSize(); }

    Label* getVirtualRenderer() const { return label_.get(); }

    // The label's size, taken when asked so that setting up a text renders
    // it once.
    Size getContentSize() const override;
    void setContentSize(Size size) override;

    void draw(Renderer& renderer, const DrawState& state) override;

protected:
    RefPtr<Widget> createCloneInstance() const override { return makeRef<Text>(); }
    void copyOwnFields(const Widget& from) override;

private:
    void fit() { fitPending_ = true; }

    RefPtr<Label> label_;
    bool fitPending_ = true;
};

} // namespace engine
