/*
 * Keeps the pixels of scaled or turned textured shapes, so that SDL need not work them out again
 * each time they are drawn. A draw is first checked by pictureBounds, then looked up by a key of
 * its source and geometry; a missing picture is made through an SDL target texture or by a walk
 * over the source's pixels. The result is blended straight into the frame or copied through an SDL
 * texture. Each use stamps the entry with the current frame, by which nextFrame drops stale
 * pictures and evictFor the oldest ones when the byte budget runs short.
 */
#include "engine/render/SoftwarePictureCache.h"

#include "engine/render/QuadRaster.h"
#include "engine/render/SoftwareFill.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

namespace engine {

namespace {

bool sameColour(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Adds the value's raw bytes, so keys match only when their numbers are equal bit for bit. It
// suits plain types without padding, whose stray bytes would make equal values differ.
template <typename T>
void append(std::string& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace

bool SoftwarePictureCache::isUpright(const SDL_Vertex* v, int vertexCount) {
    // Corners bottom-left, bottom-right, top-right, top-left (y down in pixels).
    return vertexCount == 4 && v[0].position.y == v[1].position.y && v[2].position.y == v[3].position.y &&
           v[0].position.x == v[3].position.x && v[1].position.x == v[2].position.x;
}

// True when one texel falls on one pixel: a quad 64 pixels wide that shows u from 0 to 0.25 of a
// texture 256 wide spans 64 texels. The widths are compared with their signs, so a picture
// mirrored by its texture coordinates alone does not count, and the last two tests turn down a
// texture rotated within the quad.
bool SoftwarePictureCache::isPlainBlit(SDL_Texture* source, const SDL_Vertex* v, int vertexCount) {
    if (!isUpright(v, vertexCount)) return false;
    int texW = 0, texH = 0;
    SDL_QueryTexture(source, nullptr, nullptr, &texW, &texH);
    const float w = v[1].position.x - v[0].position.x, h = v[0].position.y - v[3].position.y;
    const float du = (v[1].tex_coord.x - v[0].tex_coord.x) * static_cast<float>(texW);
    const float dv = (v[0].tex_coord.y - v[3].tex_coord.y) * static_cast<float>(texH);
    return std::fabs(w - du) < 1e-3f && std::fabs(h - dv) < 1e-3f && v[0].tex_coord.y == v[1].tex_coord.y &&
           v[0].tex_coord.x == v[3].tex_coord.x;
}

namespace {
struct PixelBounds {
    int x = 0, y = 0, w = 0, h = 0;
};

// The whole-pixel box around a shape that may be kept, or none. It must have a single colour,
// since the picture is stored untinted and the tint is put on it as a whole when it is drawn.
std::optional<PixelBounds> pictureBounds(SDL_Texture* source, const SDL_Vertex* vertices, int vertexCount,
                                         int targetW, int targetH) {
    if (source == nullptr || vertexCount <= 0 || vertexCount > 8) return std::nullopt;
    float minX = vertices[0].position.x, maxX = minX, minY = vertices[0].position.y, maxY = minY;
    for (int i = 0; i < vertexCount; ++i) {
        if (!sameColour(vertices[i].color, vertices[0].color)) return std::nullopt;
        minX = std::min(minX, vertices[i].position.x);
        maxX = std::max(maxX, vertices[i].position.x);
        minY = std::min(minY, vertices[i].position.y);
        maxY = std::max(maxY, vertices[i].position.y);
    }
    // Partly outside the target, SDL clips as it draws, which a picture of
    // the whole would not repeat exactly.
    if (minX < 0 || minY < 0 || maxX > static_cast<float>(targetW) || maxY > static_cast<float>(targetH)) {
        return std::nullopt;
    }
    if (SoftwarePictureCache::isPlainBlit(source, vertices, vertexCount)) return std::nullopt;
    PixelBounds b;
    // Rounded outwards so that partly covered pixels fit in: x from 10.3 to 20.2 gives 10 and a
    // width of 11. A shape without width on a whole pixel still gets one pixel.
    b.x = static_cast<int>(std::floor(minX));
    b.y = static_cast<int>(std::floor(minY));
    b.w = std::max(1, static_cast<int>(std::ceil(maxX)) - b.x);
    b.h = std::max(1, static_cast<int>(std::ceil(maxY)) - b.y);
    if (b.w * b.h > SoftwarePictureCache::kLargestPicture) return std::nullopt;
    return b;
}
} // namespace

bool SoftwarePictureCache::accepts(SDL_Texture* source, const SDL_Vertex* vertices, int vertexCount, int targetW,
                                   int targetH) {
    return pictureBounds(source, vertices, vertexCount, targetW, targetH).has_value();
}

// The limit is on the area of the whole-pixel box, not of the shape itself, so a thin slanted quad
// counts with all the empty space around it.
bool SoftwarePictureCache::takesAtOnce(SDL_Texture* source, const SDL_Vertex* vertices, int vertexCount, int targetW,
                                       int targetH) {
    const auto bounds = pictureBounds(source, vertices, vertexCount, targetW, targetH);
    return bounds && bounds->w * bounds->h <= kLargestAtOnce;
}

namespace {

// A turned or scaled quad (a parallelogram: bottom-left, bottom-right,
// top-right, top-left) moved to the nearest pose of a coarse grid: each edge
// turned to a whole step of kPoseAngleStep and sized to one of
// kPoseLengthStep, its centre on a grid of kPoseCentreStep. None for other
// shapes.
std::optional<std::array<SDL_Vertex, 4>> posedQuad(const SDL_Vertex* v, int vertexCount) {
    if (vertexCount != 4) return std::nullopt;
    const SDL_FPoint o = v[0].position;
    const SDL_FPoint e1{v[1].position.x - o.x, v[1].position.y - o.y};
    const SDL_FPoint e3{v[3].position.x - o.x, v[3].position.y - o.y};
    // In a parallelogram the third corner is the first plus both edges; a hundredth of a pixel is
    // allowed for float rounding.
    if (std::fabs(v[2].position.x - (o.x + e1.x + e3.x)) > 0.01f ||
        std::fabs(v[2].position.y - (o.y + e1.y + e3.y)) > 0.01f) {
        return std::nullopt;
    }
    // With a length step of 2, for example, an edge of 63.3 gives 31.65 steps, rounds to 32 and
    // becomes 64 long. The angle is rounded the same way, and each of the two edges is snapped
    // without regard to the other.
    const auto snapEdge = [](SDL_FPoint e) {
        const double length = std::round(std::hypot(e.x, e.y) / SoftwarePictureCache::kPoseLengthStep) *
                              SoftwarePictureCache::kPoseLengthStep;
        const double step = SoftwarePictureCache::kPoseAngleStep * 3.14159265358979323846 / 180.0;
        const double angle = std::round(std::atan2(e.y, e.x) / step) * step;
        return SDL_FPoint{static_cast<float>(length * std::cos(angle)), static_cast<float>(length * std::sin(angle))};
    };
    const SDL_FPoint s1 = snapEdge(e1), s3 = snapEdge(e3);
    const auto snapCentre = [](float c) {
        return std::round(c / SoftwarePictureCache::kPoseCentreStep) * SoftwarePictureCache::kPoseCentreStep;
    };
    const float cx = snapCentre(o.x + (e1.x + e3.x) / 2), cy = snapCentre(o.y + (e1.y + e3.y) / 2);
    // Steps back from the centre by half of both edges, so that a change in size spreads evenly to
    // both sides instead of pushing the quad away from one corner.
    const SDL_FPoint p0{cx - (s1.x + s3.x) / 2, cy - (s1.y + s3.y) / 2};
    // Colours and texture coordinates stay the caller's; only the positions are replaced.
    std::array<SDL_Vertex, 4> posed{v[0], v[1], v[2], v[3]};
    posed[0].position = p0;
    posed[1].position = {p0.x + s1.x, p0.y + s1.y};
    posed[2].position = {p0.x + s1.x + s3.x, p0.y + s1.y + s3.y};
    posed[3].position = {p0.x + s3.x, p0.y + s3.y};
    return posed;
}

} // namespace

// False leaves the drawing to the caller: the shape is not accepted, was seen for the first time,
// or a step failed.
bool SoftwarePictureCache::draw(SDL_Texture* source, std::uint64_t sourceSerial, const SDL_Vertex* vertices,
                                int vertexCount, const int* indices, int indexCount, int targetW, int targetH,
                                bool atOnce, bool posed, const DirectFrame* direct,
                                const SDL_Surface* sourcePixels) {
    std::optional<std::array<SDL_Vertex, 4>> onGrid;
    if (posed) onGrid = posedQuad(vertices, vertexCount);
    // Snapping can push a quad over the target's edge or turn it into a plain blit; the exact
    // geometry is then tried instead.
    auto bounds = onGrid ? pictureBounds(source, onGrid->data(), vertexCount, targetW, targetH) : std::nullopt;
    const bool gridded = bounds.has_value();
    if (gridded) {
        // Points into onGrid, which therefore has to live until the end of the function.
        vertices = onGrid->data();
    } else {
        bounds = pictureBounds(source, vertices, vertexCount, targetW, targetH);
    }
    if (!bounds) return false;
    const int x = bounds->x, y = bounds->y, w = bounds->w, h = bounds->h;
    // A posed quad is rasterised by our own walk over its texels when the
    // source's pixels are at hand (its picture then is keyed apart).
    const bool ownWalk = gridded && sourcePixels != nullptr;

    // Positions are taken relative to the box: quads at x 10.25 and 200.25 both store 0.25 and can
    // share a picture. The colour is left out because it is applied at drawing time, so one
    // picture serves every tint.
    std::string key;
    key.reserve(17 + static_cast<std::size_t>(vertexCount) * 16 + static_cast<std::size_t>(indexCount) * 4);
    append(key, sourceSerial);
    append(key, vertexCount);
    append(key, ownWalk);
    for (int i = 0; i < vertexCount; ++i) {
        append(key, vertices[i].position.x - static_cast<float>(x));
        append(key, vertices[i].position.y - static_cast<float>(y));
        append(key, vertices[i].tex_coord.x);
        append(key, vertices[i].tex_coord.y);
    }
    for (int i = 0; i < indexCount; ++i) append(key, indices[i]);

    Entry* entry = nullptr;
    if (auto it = entries_.find(key); it != entries_.end()) {
        entry = &it->second;
    } else {
        if (seenOnce_.size() >= kMostSeenOnce) seenOnce_.clear();
        // The first sighting only records the hash and the second makes the picture, so a shape
        // that changes every frame never fills the cache. Two keys with the same hash merely get a
        // picture one sighting early, and emptying the full set costs one more sighting.
        if (!atOnce && seenOnce_.insert(std::hash<std::string>{}(key)).second) return false;
        // Room is made for the raw pixels before the picture exists; what is counted afterwards is
        // the size the entry reports. Evicting here, before entry is set, also keeps that pointer
        // from dangling.
        evictFor(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
        auto made = ownWalk ? walk(sourcePixels, vertices, x, y, w, h)
                            : make(source, vertices, vertexCount, indices, indexCount, x, y, w, h);
        if (!made) return false;
        bytes_ += made->bytes;
        entry = &entries_.emplace(std::move(key), std::move(*made)).first->second;
    }
    entry->lastUsed = frame_;
    const SDL_Color c = vertices[0].color;
    // The direct blend takes no tint, so any other colour or opacity goes through the SDL texture
    // below.
    const bool untinted = c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
    if (direct != nullptr && untinted && softwarefill::canBlendOnto(direct->surface)) {
        // SDL may still hold drawing for the frame, which must come first.
        if (SDL_RenderFlush(renderer_) != 0) return false;
        // The clip is handed over because SDL's own clip has no effect on pixels written straight
        // into the surface.
        entry->runs.blend(direct->surface, x, y, direct->clip);
        return true;
    }
    SDL_Texture* picture = sdlCopy(*entry);
    if (picture == nullptr) return false;
    // Set for each draw, as the texture is shared and keeps the tint of whoever drew it last.
    SDL_SetTextureColorMod(picture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(picture, c.a);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    // Where this draw lies, not where the picture was made: keys are
    // relative to the whole-pixel origin, so equal pictures at other places
    // (a column of identical buttons) share one entry.
    const SDL_Rect dst{x, y, entry->runs.width(), entry->runs.height()};
    return SDL_RenderCopy(renderer_, picture, nullptr, &dst) == 0;
}

// Makes the SDL texture on first need and keeps it with the entry. Entries that are only blended
// directly never pay for this second copy.
SDL_Texture* SoftwarePictureCache::sdlCopy(Entry& entry) {
    if (entry.picture != nullptr) return entry.picture;
    const PictureRuns& runs = entry.runs;
    entry.picture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, runs.width(),
                                      runs.height());
    if (entry.picture == nullptr) return nullptr;
    if (SDL_UpdateTexture(entry.picture, nullptr, runs.pixels().data(), runs.width() * 4) != 0) {
        SDL_DestroyTexture(entry.picture);
        entry.picture = nullptr;
        return nullptr;
    }
    const std::size_t copyBytes = runs.pixels().size() * 4;
    // Added to both counts, because drop takes the entry's whole size off the total.
    entry.bytes += copyBytes;
    bytes_ += copyBytes;
    return entry.picture;
}

// Frees the texture and the entry's share of the total but leaves it in the map. The caller must
// then remove it, since a second drop would subtract its size again.
void SoftwarePictureCache::drop(Entry& entry) {
    bytes_ -= entry.bytes;
    if (entry.picture != nullptr) SDL_DestroyTexture(entry.picture);
    entry.picture = nullptr;
}

// Draws the geometry, moved to the picture's origin, untinted and unblended
// into a transparent picture: the texels the direct draw would blend.
std::optional<SoftwarePictureCache::Entry> SoftwarePictureCache::make(SDL_Texture* source,
                                                                      const SDL_Vertex* vertices, int vertexCount,
                                                                      const int* indices, int indexCount, int x, int y,
                                                                      int w, int h) {
    SDL_Texture* picture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (picture == nullptr) return std::nullopt;
    SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, picture) != 0) {
        SDL_DestroyTexture(picture);
        return std::nullopt;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    std::vector<SDL_Vertex> moved(vertices, vertices + vertexCount);
    for (auto& v : moved) {
        v.position.x -= static_cast<float>(x);
        v.position.y -= static_cast<float>(y);
        v.color = SDL_Color{255, 255, 255, 255};
    }
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // Read back while the picture is still the render target, since SDL reads from the current
    // one.
    const bool ok = SDL_RenderGeometry(renderer_, source, moved.data(), vertexCount, indices, indexCount) == 0 &&
                    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) == 0;
    // Put back on failure as well, so that the caller's later drawing does not land in the
    // picture.
    SDL_SetRenderTarget(renderer_, previousTarget);
    SDL_DestroyTexture(picture);
    if (!ok) return std::nullopt;
    PictureRuns runs(std::move(pixels), w, h);
    // Measured before runs is moved into the entry.
    const std::size_t bytes = runs.bytes();
    return Entry{std::move(runs), nullptr, bytes, frame_};
}

// Works on the source's pixels in memory and leaves the render target alone. The quad must have
// four corners, which holds because draw comes here only with a posed one.
std::optional<SoftwarePictureCache::Entry> SoftwarePictureCache::walk(const SDL_Surface* sourcePixels,
                                                                      const SDL_Vertex* quad, int x, int y, int w,
                                                                      int h) {
    auto pixels = quadraster::rasterise(sourcePixels, quad, x, y, w, h);
    if (!pixels) return std::nullopt;
    PictureRuns runs(std::move(*pixels), w, h);
    const std::size_t bytes = runs.bytes();
    return Entry{std::move(runs), nullptr, bytes, frame_};
}

void SoftwarePictureCache::nextFrame() {
    ++frame_;
    // Looks for stale entries on every 60th frame only, so a picture may outlast kUnusedFrames by
    // up to 59 frames.
    if (frame_ % 60 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > kUnusedFrames) {
            drop(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void SoftwarePictureCache::evictFor(std::size_t bytes) {
    // With a budget of 100, 90 held and 30 wanted, the oldest go until at most 70 are held. A
    // picture larger than the whole budget empties the cache and ends the loop there.
    while (!entries_.empty() && bytes_ + bytes > kBudgetBytes) {
        auto oldest = std::min_element(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
            return a.second.lastUsed < b.second.lastUsed;
        });
        drop(oldest->second);
        entries_.erase(oldest);
    }
}

// Forgets the sightings too, so a shape not taken at once must again be seen twice before it is
// kept.
void SoftwarePictureCache::clear() {
    for (auto& [key, entry] : entries_) drop(entry);
    entries_.clear();
    seenOnce_.clear();
    bytes_ = 0;
}

} // namespace engine
