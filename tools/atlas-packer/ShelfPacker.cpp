#include "ShelfPacker.h"

#include <algorithm>
#include <numeric>

namespace {

// Height used at this width, or nothing if some frame is wider.
std::optional<int> placeAt(std::vector<PackRect>& rects, const std::vector<size_t>& order, int width, int padding) {
    int x = padding;
    int y = padding;
    int shelf = 0;
    for (size_t i : order) {
        PackRect& r = rects[i];
        if (r.w + 2 * padding > width) return std::nullopt;
        if (x + r.w + padding > width) {
            y += shelf + padding;
            x = padding;
            shelf = 0;
        }
        r.x = x;
        r.y = y;
        x += r.w + padding;
        shelf = std::max(shelf, r.h);
    }
    return y + shelf + padding;
}

} // namespace

std::optional<PackedSize> packShelves(std::vector<PackRect>& rects, int padding, int maxSide) {
    std::vector<size_t> order(rects.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Tallest first; ties keep the input order so the output is reproducible.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return rects[a].h > rects[b].h; });
    for (int width = 16; width <= maxSide; width *= 2) {
        const auto height = placeAt(rects, order, width, padding);
        if (height && *height <= maxSide && *height <= width) return PackedSize{width, *height};
    }
    // Nothing square-ish fits: accept a tall texture at the widest width.
    if (const auto height = placeAt(rects, order, maxSide, padding); height && *height <= maxSide) {
        return PackedSize{maxSide, *height};
    }
    return std::nullopt;
}
