#pragma once
// Places rectangles on shelves: tallest first, left to right, a new shelf
// when a row is full. The atlases here hold many small frames of similar
// height, where shelves waste little and stay easy to reason about.

#include <optional>
#include <vector>

struct PackRect {
    int w = 0;
    int h = 0;
    int x = 0; // filled in by packShelves
    int y = 0;
};

struct PackedSize {
    int w = 0;
    int h = 0;
};

// Packs into the narrowest power-of-two width (up to maxSide) that keeps the
// texture no taller than maxSide; `padding` transparent pixels separate
// frames and the texture edge. Nothing when the frames cannot fit.
std::optional<PackedSize> packShelves(std::vector<PackRect>& rects, int padding, int maxSide);
