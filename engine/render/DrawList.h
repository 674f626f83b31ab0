#pragma once
// The draw calls of one frame of the software renderer, kept until the
// frame ends: each in frame pixels with its texture, the clip it is drawn
// in, the pixels it can touch and a hash of everything that decides its
// pixels. Kept so, a frame can be drawn whole or only where it differs from
// the frame before (FrameDiff), from the same calls.

#include "engine/core/Node.h"

#include <SDL_render.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Texture;

struct DrawItem {
    std::shared_ptr<Texture> texture;  // null: plain colour
    int firstVertex = 0, vertexCount = 0;
    int firstIndex = 0, indexCount = 0;
    std::optional<SDL_Rect> clip;  // the scene's clip (a scrolling list), frame pixels
    SDL_Rect bounds{};             // what it can touch: inside its clip and the frame
    std::uint64_t hash = 0;
    // Drawn under a smaller clip it gives the pixels it gives unclipped. Not
    // so for a scaled upright picture that SDL blits directly: its clipped
    // blit samples the picture at other places.
    bool clipExact = true;
};

class DrawList {
public:
    void clear();
    // Vertices in frame pixels; indices name vertices of this call.
    void add(const std::shared_ptr<Texture>& texture, const SDL_Vertex* vertices, int vertexCount,
             const int* indices, int indexCount, const std::optional<SDL_Rect>& clip, int frameW, int frameH,
             bool clipExact);

    // Adds the calls [first, end) of another list, as they are.
    void append(const DrawList& from, std::size_t first, std::size_t end);

    const std::vector<DrawItem>& items() const { return items_; }
    const SDL_Vertex* vertices(const DrawItem& item) const { return vertices_.data() + item.firstVertex; }
    const int* indices(const DrawItem& item) const { return indices_.data() + item.firstIndex; }
    bool empty() const { return items_.empty(); }

private:
    std::vector<DrawItem> items_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

// The calls a frozen node was drawn with (Node::setDrawingFrozen), good for
// the renderer and frame size they were recorded in.
struct FrozenCalls : FrozenPicture {
    const void* renderer = nullptr;
    int frameW = 0, frameH = 0;
    DrawList calls;
};

} // namespace engine
