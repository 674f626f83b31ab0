#pragma once
// Turned and scaled pictures for SDL's software renderer, rasterised once.
// Software rasterising of a turned picture (the cat's swinging tail) or a
// scaled one (hairballs of random size) costs many times a plain blit; the
// poses repeat (timelines step whole frames, hairballs lie still), so each
// is drawn once, unblended, into a picture of its own, and every later draw
// of the same geometry is an unscaled blit of it, tinted and blended as the
// direct draw would be: the same pixels.
//
// Geometry is keyed exactly (texture, texture coordinates, pixel positions
// relative to a whole-pixel origin), so only identical draws share a
// picture. A geometry gets its picture the second time it is drawn: a moving
// picture (a hairball in flight) never repeats and is drawn directly, at no
// extra cost. Pictures unused for a while go, and the least recently used
// beyond a memory budget. A picture drawn untinted straight onto the frame
// is blended by PictureRuns (its clear corners skipped, its opaque middle
// copied); SDL blits it otherwise.

#include "engine/render/PictureRuns.h"

#include <SDL_render.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine {

class SoftwarePictureCache {
public:
    static constexpr std::size_t kBudgetBytes = 48u << 20;
    // Pictures larger than this many pixels are drawn directly.
    static constexpr int kLargestPicture = 1024 * 1024;
    // Frames a picture may go unused before it is dropped.
    static constexpr std::uint64_t kUnusedFrames = 600;
    // Geometries seen once that are remembered, waiting for a second sight.
    static constexpr std::size_t kMostSeenOnce = 16384;
    // The grid of poses a posed draw moves a turned or scaled quad to: its
    // edges to whole steps of angle (degrees) and length (pixels), its
    // centre to whole steps of position. Coarse enough that the cat's parts
    // repeat their poses as it plays, fine enough not to be seen.
    static constexpr double kPoseAngleStep = 0.5;
    static constexpr double kPoseLengthStep = 0.25;
    static constexpr float kPoseCentreStep = 0.5f;

    explicit SoftwarePictureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SoftwarePictureCache() { clear(); }
    SoftwarePictureCache(const SoftwarePictureCache&) = delete;
    SoftwarePictureCache& operator=(const SoftwarePictureCache&) = delete;

    // Whether draw() would take these triangles (no drawing, no change).
    static bool accepts(SDL_Texture* source, const SDL_Vertex* vertices, int vertexCount, int targetW, int targetH);
    // Pictures up to this many pixels are made at their first sight when
    // asked; a larger one (a page scaling in as it opens) would cost more to
    // make each frame than to draw directly.
    static constexpr int kLargestAtOnce = 160 * 1024;
    // Whether draw() would take them and, asked, make their picture at once.
    static bool takesAtOnce(SDL_Texture* source, const SDL_Vertex* vertices, int vertexCount, int targetW,
                            int targetH);
    // A quad upright, unscaled and unflipped: already a plain blit.
    static bool isPlainBlit(SDL_Texture* source, const SDL_Vertex* vertices, int vertexCount);
    // A quad (bottom-left, bottom-right, top-right, top-left) with upright edges.
    static bool isUpright(const SDL_Vertex* vertices, int vertexCount);
    // The frame SDL's software renderer draws into, when it draws there
    // unscaled (no picture as target): an untinted picture is then blended
    // onto it directly, inside `clip`.
    struct DirectFrame {
        SDL_Surface* surface = nullptr;
        SDL_Rect clip{};
    };

    // Triangles of one texture in target pixels, all of one colour, inside
    // the target of size targetW x targetH. True when drawn through a cached
    // picture; false when the caller must draw them itself. A geometry gets
    // its picture the second time it is drawn, or at once when asked;
    // `posed`, a quad is drawn in the nearest pose of the grid above, so
    // that nearly equal poses share a picture (every draw of it must then
    // come from the cache, or the direct ones would not match), rasterised
    // by QuadRaster from `sourcePixels` (the source's own pixels) when given.
    // `direct`: where an untinted picture is blended straight onto the frame.
    bool draw(SDL_Texture* source, std::uint64_t sourceSerial, const SDL_Vertex* vertices, int vertexCount,
              const int* indices, int indexCount, int targetW, int targetH, bool atOnce = false,
              bool posed = false, const DirectFrame* direct = nullptr,
              const SDL_Surface* sourcePixels = nullptr);
    void nextFrame();
    void clear();
    std::size_t bytes() const { return bytes_; }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        PictureRuns runs;
        SDL_Texture* picture = nullptr;  // SDL's copy, made at the first tinted draw
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;
    };
    std::optional<Entry> make(SDL_Texture* source, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                              int indexCount, int x, int y, int w, int h);
    std::optional<Entry> walk(const SDL_Surface* sourcePixels, const SDL_Vertex* quad, int x, int y, int w, int h);
    SDL_Texture* sdlCopy(Entry& entry);
    void evictFor(std::size_t bytes);
    void drop(Entry& entry);

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry> entries_;
    std::unordered_set<std::size_t> seenOnce_;  // hashes of keys drawn once
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
};

} // namespace engine
