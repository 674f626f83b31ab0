#pragma once
// Where a frame differs from the one before it, from their draw calls
// (DrawList) alone. A call that is in one frame and not in the other (a
// picture that moved, a text or colour or opacity that changed, something
// that came or went) leaves its pixels dirty; calls in both that kept their
// order leave theirs alone. The dirty pixels are given as a few rectangles
// that do not overlap, or as the whole frame when that is simpler (most of
// the frame changed, the order of what stayed changed, or a call that cannot
// be drawn clipped exactly would be cut).

#include <SDL_rect.h>

#include <cstdint>
#include <vector>

namespace engine {

// What FrameDiff needs to remember of a frame's draw call.
struct DrawnCall {
    std::uint64_t hash = 0;
    SDL_Rect bounds{};
    bool clipExact = true;
};

struct Redraw {
    bool whole = false;
    std::vector<SDL_Rect> rects;  // when not whole: disjoint, inside the frame; none when nothing changed
};

class FrameDiff {
public:
    // More rectangles than this are merged further.
    static constexpr std::size_t kMostRects = 12;
    // Above this share of the frame, the whole frame is drawn.
    static constexpr double kLargestShare = 0.6;

    static Redraw between(const std::vector<DrawnCall>& before, const std::vector<DrawnCall>& now, int frameW,
                          int frameH);
    // Merges overlapping rectangles (and the closest ones beyond kMostRects)
    // into their bounding boxes until none overlap.
    static std::vector<SDL_Rect> merged(std::vector<SDL_Rect> rects);
};

} // namespace engine
