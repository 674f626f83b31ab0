#pragma once
// The one place that talks to SDL's 2D renderer. Everything is drawn as
// triangles in design coordinates (origin bottom-left, y up); consecutive
// triangles of the same texture go out in one call.
//
// A renderer draws either into a window or, headless, into a memory surface
// through SDL's software renderer; either way the frame can be read back and
// written as a PNG (screenshots, sharing).

#include "engine/base/AffineTransform.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameDiff.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/core/ViewportMapping.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL_render.h>

namespace engine {

class SoftwarePictureCache;
class Texture;

struct DrawVertex {
    float x = 0, y = 0;  // design coordinates, y up
    Color4B color;
    float u = 0, v = 0;  // texture coordinates 0..1, top-left origin
};

// Shortcuts of the drawing path, each drawing the very same pixels as the
// plain path, only faster in SDL's software renderer (a window with no GPU,
// headless frames). All on by default; tests and benchmarks turn them off to
// compare against the plain path.
struct RenderShortcuts {
    bool fastTargetFormat = true;       // headless frames in the textures' format
    bool opaqueWithoutBlending = true;  // opaque pictures and fills copied, not blended
    bool skipCoveredClear = true;       // no clear under an opaque full-frame first picture
    bool scaledPictureCache = true;     // pictures scaled once per whole-pixel size (ScaledPictureCache)
    bool translucentFillLoop = true;    // translucent plain rectangles blended by our own loop (SoftwareFill)
    // Software renderers keep the last frame and draw only where the new one
    // differs (FrameDiff), clipped there; a window shows only those places.
    // Needs scaledPictureCache to draw turned and scaled pictures clipped.
    bool partialRedraw = true;
    // With partial redraws: turned and scaled pictures drawn in the nearest
    // pose of a fine grid (SoftwarePictureCache::kPoseAngleStep...), so that
    // the cat's poses repeat and each is rasterised once. Nearly, not
    // exactly, the plain path's pixels.
    bool posedPictures = true;
};

class Renderer {
public:
    static void setShortcuts(RenderShortcuts shortcuts);
    static const RenderShortcuts& shortcuts();

    static std::unique_ptr<Renderer> createHeadless(int pixelWidth, int pixelHeight);
    // The window's renderer: SDL's accelerated one where a GPU draws, else
    // SDL's software renderer. Where the machine has no GPU device at all,
    // software at once, without first asking OpenGL (which would be Mesa's
    // emulation on the processor, and costs a tenth of a second to find out).
    static std::unique_ptr<Renderer> createForWindow(SDL_Window* window);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The renderer scenes are drawn with; the last one created, until it goes.
    static Renderer* current();
    // Puts an earlier renderer back (null for none).
    static void makeCurrent(Renderer* renderer);

    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    Size pixelSize() const { return {static_cast<float>(pixelWidth_), static_cast<float>(pixelHeight_)}; }
    // Design resolution shown whole and centred ("show all") in this
    // renderer's pixels. Defaults to the pixel size.
    void setDesignSize(float width, float height);
    // Draws through the given mapping, whose window should be this
    // renderer's pixels: the director's, so drawing matches touches.
    void setViewport(const ViewportMapping& mapping) { viewport_ = mapping; }
    const ViewportMapping& viewport() const { return viewport_; }
    float designWidth() const { return viewport_.design.width; }
    float designHeight() const { return viewport_.design.height; }
    // Follows a window that changed size (the design size stays).
    void refreshOutputSize();

    void beginFrame(Color4B clearColor = {0, 0, 0, 255});
    // Triangles of one texture (null = plain colour). Indices name vertices
    // of this call.
    void drawTriangles(Texture* texture, const DrawVertex* vertices, int vertexCount, const int* indices,
                       int indexCount);
    // Two triangles: vertices in order bottom-left, bottom-right, top-right, top-left.
    void drawQuad(Texture* texture, const DrawVertex (&corners)[4]);
    // A plain rectangle (0,0)-(size) of a node, placed by its world transform.
    void fillRect(const AffineTransform& world, Size size, Color4B colour);
    // Draws everything asked for so far (with partial redraws, this
    // finishes the frame: what is drawn after it comes out as it is asked).
    void flush();

    // Draws only inside the rectangle (design coordinates) until popClip;
    // nested clips intersect.
    void pushClip(const Rect& designRect);
    void popClip();
    // What drawing can reach now, in design coordinates: the frame within
    // the current clip (empty when the clip shows nothing). A long label
    // draws only its strips that lie in it.
    Rect visibleDesignRect() const;
    // Flushes and, for a window, shows the frame (with partial redraws,
    // only the places that were drawn again).
    void endFrame();

    // [SECTION] Partial redraws
    // Whether frames are drawn only where they changed (software renderers
    // with RenderShortcuts::partialRedraw).
    bool drawsPartially() const;
    // The next frame is drawn and shown whole (a window that lost its picture).
    void redrawAll() { redrawAll_ = true; }
    // Tints the places each frame drew again, so a person can see it work.
    void setShowRedraws(bool show) { showRedraws_ = show; }
    // What the last frame drew: whole, or these rectangles (frame pixels; none
    // when it drew nothing).
    const Redraw& lastRedraw() const { return lastRedraw_; }

    // A frame redrawing at least this share of itself is busy; the second
    // busy frame in a row is drawn whole, to keep its still bottom.
    static constexpr double kBusyShare = 0.25;
    // Fewer first calls than this are not worth keeping as pixels.
    static constexpr std::size_t kLeastBottom = 2;

    // [SECTION] Frozen pictures
    // A frozen node (Node::setDrawingFrozen) is drawn once and kept: its
    // calls from beginFreezing to endFreezing, drawn again by drawFrozen.
    // Only a renderer that records its frames keeps them (beginFreezing
    // false: draw the node as it is).
    bool beginFreezing();
    std::unique_ptr<FrozenPicture> endFreezing();
    // False when the picture was kept by another renderer or at another
    // frame size: draw the node again and keep that.
    bool drawFrozen(const FrozenPicture& picture);

    // [SECTION] Fingerprints
    // Between these two, drawing hashes what would be drawn (textures,
    // vertices, clips) instead of drawing it: equal fingerprints, equal
    // pictures, so an unchanged frame need not be shown again.
    void beginFingerprint();
    std::uint64_t endFingerprint();

    // The pixels of the frame drawn so far (RGBA); the caller frees it.
    SDL_Surface* readPixels();
    bool saveFramePNG(const std::string& path);

    // Turned and scaled pictures kept by the software renderer (0 for a GPU).
    std::size_t cachedPictures() const;
    std::size_t cachedPictureBytes() const;

    // SDL calls made for the last frame; shows whether batching works (a
    // fill blended by our own loop makes none).
    int drawCallsLastFrame() const { return drawCallsLastFrame_; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }

private:
    Renderer(SDL_Renderer* renderer, SDL_Surface* target);
    void flushBatch();
    void applyClip(const std::optional<SDL_Rect>& clip);
    void applySceneClip();
    void hash(const void* data, std::size_t bytes);
    void drawPixels(Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                    int indexCount);
    bool drawCachedPicture(Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                           int indexCount);
    bool drawTranslucentFill(Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                             int indexCount);
    bool clipExact(Texture* texture, const SDL_Vertex* vertices, int vertexCount) const;
    SDL_Surface* directFrame() const;
    bool coversFrame(const SDL_Vertex* vertices, int vertexCount, bool opaque) const;
    void clearUnlessCovered(const SDL_Vertex* vertices, int vertexCount, bool opaque);
    void finishRecordedFrame();
    Redraw whatToRedraw(const std::vector<DrawnCall>& calls);
    void replay(const std::optional<SDL_Rect>& dirty, std::size_t fromBottom, std::size_t keepBottomAt);
    std::size_t usableBottom(const std::vector<DrawnCall>& calls);
    void keepBottom(std::size_t calls);
    void copyBottom(const std::optional<SDL_Rect>& dirty);
    void dropBottom();
    void tintRedrawn(const Redraw& redrawn);
    void present();

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* target_ = nullptr;  // headless only
    bool software_ = false;          // SDL's software renderer
    int pixelWidth_ = 0, pixelHeight_ = 0;
    ViewportMapping viewport_;

    Texture* batchTexture_ = nullptr;
    bool batchOpaque_ = true;  // every vertex of the batch at full opacity
    bool clearPending_ = false;
    Color4B clearColor_;
    std::vector<SDL_Vertex> batchVertices_;
    std::vector<int> batchIndices_;
    std::vector<SDL_Rect> clips_;            // the scene's clips, nested
    std::optional<SDL_Rect> activeClip_;     // what SDL clips to now
    bool sceneClipped_ = false;              // activeClip_ holds a scene clip
    std::unique_ptr<SoftwarePictureCache> pictures_;  // software renderers only
    std::vector<SDL_Vertex> pixelVertices_;
    bool fingerprinting_ = false;
    std::uint64_t fingerprint_ = 0;
    int drawCalls_ = 0;
    int drawCallsLastFrame_ = 0;

    // Partial redraws: the frame being recorded, what was drawn last.
    bool recording_ = false;
    bool replaying_ = false;
    std::optional<SDL_Rect> dirtyClip_;  // the place a partial redraw draws now
    DrawList recorded_;
    std::vector<DrawnCall> drawn_;
    bool drawnValid_ = false;   // drawn_ describes the frame's pixels
    int drawnWidth_ = 0, drawnHeight_ = 0;
    Color4B drawnClear_;
    bool redrawAll_ = false;
    bool showRedraws_ = false;
    std::vector<SDL_Rect> tinted_;  // tinted last frame, drawn clean this one
    int tintRound_ = 0;
    Redraw lastRedraw_;
    Redraw unshown_;  // drawn since the window was last shown
    std::optional<std::size_t> freezingFrom_;  // the first call of the node being frozen
    std::vector<bool> callStayed_;  // per recorded call: drawn alike last frame
    bool drawingStayed_ = false;    // the call being drawn again's

    // The still bottom of the frame: the pixels of its first calls (a room
    // under a page, the dimming, the page's paper), kept from a frame drawn
    // whole while those calls stay the same, and copied instead of drawn.
    SDL_Surface* bottomPixels_ = nullptr;
    std::vector<std::uint64_t> bottomCalls_;  // the hashes of the calls they show
    Color4B bottomClear_;
    std::size_t stayedBefore_ = 0;  // last frame's first calls drawn alike the frame before
    int busyFrames_ = 0;            // frames in a row that drew much of the frame again
};

} // namespace engine
