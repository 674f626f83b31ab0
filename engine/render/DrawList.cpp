/*
 * Records draw calls into three shared arrays: the items, and the vertices and indices they point
 * into by offset. Adding a call also works out the pixels it can touch and a hash of its content,
 * which a later comparison of frames can use without looking at the geometry. Offsets are used
 * rather than pointers because the arrays move as they grow.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// A fast 64-bit hash of whole words (FNV-1a over 8-byte words, then mixed).
class Hasher {
public:
    // Mixes full 8-byte words first, then whatever is left. Three vertices of 20 bytes are 60
    // bytes: seven words and a tail of 4. The memcpy keeps the read valid for data that is not
    // aligned to 8.
    void add(const void* data, std::size_t bytes) {
        const auto* p = static_cast<const unsigned char*>(data);
        while (bytes >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, p, 8);
            mix(word);
            p += 8;
            bytes -= 8;
        }
        std::uint64_t tail = 0;
        std::memcpy(&tail, p, bytes);
        // The tail holds at most 7 bytes, so on a little-endian machine its top byte is free for
        // the length. That tells a short tail from the same bytes followed by zeros.
        mix(tail ^ (static_cast<std::uint64_t>(bytes) << 56));
    }
    std::uint64_t value() const {
        std::uint64_t h = state_;
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdull;
        h ^= h >> 33;
        return h;
    }

private:
    void mix(std::uint64_t word) { state_ = (state_ ^ word) * 0x100000001b3ull + 0x9e3779b97f4a7c15ull; }
    std::uint64_t state_ = 14695981039346656037ull;
};

// Whole pixels around the vertices, a few more on each side for SDL's
// rounding of fractional edges and for a picture drawn in the nearest pose
// of the picture cache's grid.
SDL_Rect pixelBounds(const SDL_Vertex* vertices, int vertexCount) {
    // Reads the first vertex unasked, so a call must have at least one.
    float minX = vertices[0].position.x, maxX = minX, minY = vertices[0].position.y, maxY = minY;
    for (int i = 1; i < vertexCount; ++i) {
        minX = std::min(minX, vertices[i].position.x);
        maxX = std::max(maxX, vertices[i].position.x);
        minY = std::min(minY, vertices[i].position.y);
        maxY = std::max(maxY, vertices[i].position.y);
    }
    // Far off the frame is as good as its edge; clamped, the numbers fit an int.
    const auto whole = [](float v) { return static_cast<int>(std::isnan(v) ? 0.0f : std::clamp(v, -1e8f, 1e8f)); };
    constexpr int kMargin = 3;
    // Rounds outwards, then adds the margin: x from 10.4 to 20.2 becomes 7 to 24, a width of 17.
    const int left = whole(std::floor(minX)) - kMargin, top = whole(std::floor(minY)) - kMargin;
    const int right = whole(std::ceil(maxX)) + kMargin, bottom = whole(std::ceil(maxY)) + kMargin;
    return SDL_Rect{left, top, right - left, bottom - top};
}

} // namespace

void DrawList::clear() {
    items_.clear();
    vertices_.clear();
    indices_.clear();
}

void DrawList::add(const std::shared_ptr<Texture>& texture, const SDL_Vertex* vertices, int vertexCount,
                   const int* indices, int indexCount, const std::optional<SDL_Rect>& clip, int frameW, int frameH,
                   bool clipExact) {
    DrawItem item;
    item.texture = texture;
    // Taken before the arrays grow below, so these are the offsets where this call's data will
    // start.
    item.firstVertex = static_cast<int>(vertices_.size());
    item.vertexCount = vertexCount;
    item.firstIndex = static_cast<int>(indices_.size());
    item.indexCount = indexCount;
    item.clip = clip;
    item.clipExact = clipExact;

    SDL_Rect reach{0, 0, frameW, frameH};
    // A clip wholly outside the frame leaves an empty reach, and so empty bounds; the call is
    // still recorded.
    if (clip && !SDL_IntersectRect(&reach, &*clip, &reach)) reach = SDL_Rect{0, 0, 0, 0};
    const SDL_Rect around = pixelBounds(vertices, vertexCount);
    if (!SDL_IntersectRect(&reach, &around, &item.bounds)) item.bounds = SDL_Rect{0, 0, 0, 0};

    Hasher hash;
    const std::uint64_t serial = texture ? texture->serial() : 0;
    hash.add(&serial, sizeof serial);
    hash.add(vertices, sizeof(SDL_Vertex) * static_cast<std::size_t>(vertexCount));
    hash.add(indices, sizeof(int) * static_cast<std::size_t>(indexCount));
    // Calls without a clip hash a rectangle of negative size in its place, so that gaining or
    // losing a clip changes the hash.
    const SDL_Rect clipped = clip.value_or(SDL_Rect{-1, -1, -1, -1});
    hash.add(&clipped, sizeof clipped);
    item.hash = hash.value();

    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    indices_.insert(indices_.end(), indices, indices + indexCount);
    items_.push_back(std::move(item));
}

void DrawList::append(const DrawList& from, std::size_t first, std::size_t end) {
    for (std::size_t i = first; i < end && i < from.items_.size(); ++i) {
        // The copy keeps its bounds, clip and hash, and only the offsets are moved to this list.
        // Indices need no change because they count from the call's own first vertex. `from` must
        // be a different list, since a vector cannot insert a range of itself.
        DrawItem item = from.items_[i];
        item.firstVertex = static_cast<int>(vertices_.size());
        item.firstIndex = static_cast<int>(indices_.size());
        const SDL_Vertex* vertices = from.vertices(from.items_[i]);
        const int* indices = from.indices(from.items_[i]);
        vertices_.insert(vertices_.end(), vertices, vertices + item.vertexCount);
        indices_.insert(indices_.end(), indices, indices + item.indexCount);
        items_.push_back(std::move(item));
    }
}

} // namespace engine
