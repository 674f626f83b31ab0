#include "engine/render/TextStrips.h"

#include "engine/render/TextRenderer.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

// The cuts fall between lines, where a scaled picture's filtering finds the
// blank space between lines on both sides of the seam. The first strip
// also holds the outline above the first line, the last the one below.
TextStrips::TextStrips(std::shared_ptr<const TextLayout> layout, int stripRows) : layout_(std::move(layout)) {
    const int pad = layout_->style.outlineSize;
    const int lineHeight = std::max(1, layout_->lineHeight);
    const int linesPerStrip = std::max(1, (stripRows - 2 * pad) / lineHeight);
    const int lines = static_cast<int>(layout_->lines.size());
    const int height = layout_->pictureHeight();
    for (int line = 0; line < lines || line == 0; line += linesPerStrip) {
        const int first = line == 0 ? 0 : pad + line * lineHeight;
        const int end = line + linesPerStrip >= lines ? height : pad + (line + linesPerStrip) * lineHeight;
        rows_.push_back({first, end - first});
    }
    pictures_.resize(rows_.size());
}

const std::shared_ptr<Texture>& TextStrips::picture(std::size_t strip) {
    std::shared_ptr<Texture>& picture = pictures_[strip];
    if (picture == nullptr) {
        picture = Texture::fromSurface(TextRenderer::renderRows(*layout_, rows_[strip].first, rows_[strip].count),
                                       "label strip");
    }
    return picture;
}

void TextStrips::keepOnly(std::ptrdiff_t first, std::ptrdiff_t last) {
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        const auto index = static_cast<std::ptrdiff_t>(i);
        if (index < first || index > last) pictures_[i].reset();
    }
}

} // namespace engine
