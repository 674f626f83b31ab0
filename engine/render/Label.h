#pragma once
// A text in the scene, drawn from a font file with the CJK fallback behind
// it. Colour, outline and letter spacing are part of the drawn text; the
// node's tint and opacity apply on top. With dimensions the text wraps at
// their width; a height of 0 takes what the text needs.
//
// Setters only note the change; the text is laid out and drawn into its
// picture once, at the first size query or draw after it, so building a
// label with all its settings costs one rendering. A text taller than one
// strip (TextStrips: the credits) is only laid out then; each strip of its
// picture is rendered when it first comes into view and given up when the
// view has moved far from it, so such a text holds only what is shown.

#include "engine/core/Node.h"
#include "engine/render/Drawable.h"
#include "engine/render/TextStyle.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Texture;
class TextStrips;

class Label : public Node, public Drawable {
public:
    // The game's font (M+ 1m), in the data folder.
    static constexpr const char* kDefaultFont = "font/mplus/mplus-1m-regular.ttf";

    static RefPtr<Label> create(const std::string& text, const std::string& fontName, int fontSize);

    Label();
    ~Label() override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& fontName);
    const TextStyle& getStyle() const { return style_; }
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

    // How close the ink of two neighbouring glyphs comes, in pixels
    // (negative: they overlap); none for fewer than two visible glyphs.
    std::optional<float> getClosestInkGap() const;
    // The size of the drawn text itself (without the dimensions).
    Size getTextSize() const;
    int getLineCount() const;
    // The dimensions where set, otherwise the text's size.
    Size getContentSize() const override;
    void setContentSize(Size size) override;

    void draw(Renderer& renderer, const DrawState& state) override;

    // How many times any label has laid out its text and, when it fits one
    // strip, drawn it into its picture (tests and measurements).
    static std::uint64_t renderCount();
    // The pictures the text is cut into: one for a text that fits one strip
    // (none when no font opens), and which of them are held now.
    std::size_t getStripCount() const;
    std::vector<std::size_t> getRenderedStrips() const;

private:
    void markChanged() { changed_ = true; }
    template <typename T>
    void change(T& field, const T& value);
    // Renders the text when a setter changed it since the last time. Const
    // because size queries are; a label is never a const object.
    void renderIfChanged() const;
    void render();
    // The strips of a long text that the renderer can reach; the others are
    // given up unless they are next to one in view.
    void drawStripsInView(Renderer& renderer, const DrawState& placed);

    std::string text_;
    TextStyle style_;
    Size dimensions_;
    Size textSize_;
    int lineCount_ = 0;
    // The drawn text: its whole picture, or its strips when it is taller.
    std::shared_ptr<Texture> picture_;
    std::unique_ptr<TextStrips> strips_;
    bool changed_ = true;
};

} // namespace engine
