#pragma once
// The picture of a long text (the credits' licences: some 2,200 lines) as
// strips of whole lines, each its own texture, rendered the first time it
// is drawn and given up again when the view has moved far from it. Whole,
// such a text would take hundreds of megabytes and would pass what a GPU
// texture may hold; only the strips in view are ever kept.

#include "engine/render/TextLayout.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Texture;

class TextStrips {
public:
    // At most this many rows a strip, unless one line alone is taller.
    static constexpr int kStripRows = 1024;

    // A picture this tall or less is better drawn whole (one texture).
    static bool fitsOneStrip(const TextLayout& layout, int stripRows = kStripRows) {
        return layout.pictureHeight() <= stripRows;
    }

    explicit TextStrips(std::shared_ptr<const TextLayout> layout, int stripRows = kStripRows);

    struct Rows {
        int first = 0;  // in the whole picture, from its top
        int count = 0;
    };
    std::size_t count() const { return rows_.size(); }
    Rows rows(std::size_t strip) const { return rows_[strip]; }
    int width() const { return layout_->pictureWidth(); }

    // The strip's texture, rendered now when it is not held; null when it
    // cannot be rendered (no font, no memory).
    const std::shared_ptr<Texture>& picture(std::size_t strip);
    bool isRendered(std::size_t strip) const { return pictures_[strip] != nullptr; }
    // Gives up every strip outside [first, last] (none at all when first > last).
    void keepOnly(std::ptrdiff_t first, std::ptrdiff_t last);

private:
    std::shared_ptr<const TextLayout> layout_;
    std::vector<Rows> rows_;
    std::vector<std::shared_ptr<Texture>> pictures_;
};

} // namespace engine
