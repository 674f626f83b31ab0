#pragma once
// A text in the scene, drawn from a font file with the CJK fallback behind
// it. Colour, outline and letter spacing are part of the drawn text; the
// node's tint and opacity apply on top. With dimensions the text wraps at
// their width; a height of 0 takes what the text needs.
//
// Setters only note the change; the text is drawn into its picture once, at
// the first size query or draw after it, so building a label with all its
// settings costs one rendering.

#include "engine/core/Node.h"
#include "engine/render/Drawable.h"
#include "engine/render/TextStyle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture;

class Label : public Node, public Drawable {
public:
    // The game's font (M+ 1m), in the data folder.
    static constexpr const char* kDefaultFont = "font/mplus/mplus-1m-regular.ttf";

    static RefPtr<Label> create(const std::string& text, const std::string& fontName, int fontSize);

    Label();

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return style_.fontName; }
    void setFontSize(int size);
    int getFontSize() const { return style_.fontSize; }
    void setTextColor(Color4B color);
    Color4B getTextColor() const;
    void enableOutline(Color4B color, int size);
    void disableOutline() { enableOutline({0, 0, 0, 255}, 0); }
    // Extra advance after each glyph; negative draws glyphs closer.
    void setAdditionalKerning(float spacing);
    float getAdditionalKerning() const { return style_.letterSpacing; }
    void setAlignment(TextAlign align);
    TextAlign getAlignment() const { return style_.align; }
    void setDimensions(float width, float height);
    Size getDimensions() const { return dimensions_; }

    // The size of the drawn text itself (without the dimensions).
    Size getTextSize() const;
    int getLineCount() const;
    // The dimensions where set, otherwise the text's size.
    Size getContentSize() const override;
    void setContentSize(Size size) override;

    void draw(Renderer& renderer, const DrawState& state) override;

    // How many times any label has drawn its text into a picture (tests and
    // measurements).
    static std::uint64_t renderCount();

private:
    void markChanged() { changed_ = true; }
    // Renders the text when a setter changed it since the last time. Const
    // because size queries are; a label is never a const object.
    void renderIfChanged() const;
    void render();

    std::string text_;
    TextStyle style_;
    Size dimensions_;
    Size textSize_;
    int lineCount_ = 0;
    // The drawn text, cut into strips of at most kStripHeight rows: a long
    // text (the credits) would pass what a GPU texture may hold.
    static constexpr int kStripHeight = 2048;
    std::vector<std::shared_ptr<Texture>> strips_;
    bool changed_ = true;
};

} // namespace engine
