#include "engine/render/Renderer.h"

#include "engine/base/FileIO.h"
#include "engine/base/Log.h"
#include "engine/render/SoftwareFill.h"
#include "engine/render/SoftwarePictureCache.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

namespace engine {

// [SECTION] Choosing and making a renderer

namespace {
Renderer*& currentRenderer() {
    static Renderer* renderer = nullptr;
    return renderer;
}

// The OpenGL renderer's name for the current context, "" when not OpenGL.
std::string glRendererName() {
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    if (SDL_GL_GetCurrentContext() == nullptr) return "";
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (getString == nullptr) return "";
    const unsigned char* name = getString(kGlRenderer);
    return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

bool rasterisesOnTheProcessor(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) return false;
    const std::string driver = info.name;
    if (driver != "opengl" && driver != "opengles2" && driver != "opengles") return false;
    const std::string name = glRendererName();
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
        if (name.find(software) != std::string::npos) return true;
    }
    return false;
}

// A GPU shows itself as a device node: /dev/dri/card* or renderD* (Mesa's
// drivers), or /dev/nvidia0 (NVIDIA's own). A renderer asked for by name
// (SDL_RENDER_DRIVER) is tried whatever the devices say.
bool mayHaveGpu() {
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr) return true;
    std::error_code ec;
    for (std::filesystem::directory_iterator it("/dev/dri", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with("card") || name.starts_with("renderD")) return true;
    }
    return std::filesystem::exists("/dev/nvidia0", ec);
}

RenderShortcuts& activeShortcuts() {
    static RenderShortcuts shortcuts;
    return shortcuts;
}
} // namespace

void Renderer::setShortcuts(RenderShortcuts shortcuts) { activeShortcuts() = shortcuts; }

const RenderShortcuts& Renderer::shortcuts() { return activeShortcuts(); }

std::unique_ptr<Renderer> Renderer::createHeadless(int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0) {
        logError("headless renderer: size must be positive");
        return nullptr;
    }
    const Uint32 format = shortcuts().fastTargetFormat ? Texture::kPixelFormat : Uint32{SDL_PIXELFORMAT_RGBA32};
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, pixelWidth, pixelHeight, 32, format);
    if (target == nullptr) {
        logError(std::string("headless renderer: no surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    if (renderer == nullptr) {
        logError(std::string("headless renderer: ") + SDL_GetError());
        SDL_FreeSurface(target);
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(renderer, target));
}

std::unique_ptr<Renderer> Renderer::createForWindow(SDL_Window* window) {
    SDL_Renderer* renderer = nullptr;
    if (!mayHaveGpu()) {
        logInfo("window renderer: no GPU device, drawing in software");
        // Else SDL would show the software frame through OpenGL.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    } else {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    }
    if (renderer != nullptr && rasterisesOnTheProcessor(renderer)) {
        // OpenGL emulated on the processor (Mesa's llvmpipe under Xvfb or
        // without a GPU driver) costs far more than SDL's own software
        // renderer with the shortcuts above.
        logInfo(std::string("window renderer: no GPU (") + glRendererName() + "), drawing in software");
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
        // Else SDL would show the software frame through that same OpenGL.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) {
        logError(std::string("window renderer: ") + SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(renderer, nullptr));
}

Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* target) : renderer_(renderer), target_(target) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_GetRendererOutputSize(renderer_, &pixelWidth_, &pixelHeight_);
    viewport_ = ViewportMapping::showAll(pixelSize(), pixelSize());
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (software_ && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0) {
        pictures_ = std::make_unique<SoftwarePictureCache>(renderer_);
    }
    currentRenderer() = this;
}

Renderer::~Renderer() {
    if (currentRenderer() == this) currentRenderer() = nullptr;
    dropBottom();
    pictures_.reset();
    Texture::releaseAllFor(renderer_);
    SDL_DestroyRenderer(renderer_);
    if (target_ != nullptr) SDL_FreeSurface(target_);
}

Renderer* Renderer::current() { return currentRenderer(); }

void Renderer::makeCurrent(Renderer* renderer) { currentRenderer() = renderer; }

// [SECTION] Clips

// While fingerprinting the clips are only counted in the hash and kept for
// visibleDesignRect(), so that a label sees the same view in both passes.
void Renderer::pushClip(const Rect& designRect) {
    if (fingerprinting_) {
        const float corners[4] = {designRect.getMinX(), designRect.getMinY(), designRect.getMaxX(),
                                  designRect.getMaxY()};
        hash(corners, sizeof corners);
    } else if (!recording_) {
        flushBatch();
    }
    const Vec2 topLeft = viewport_.designToWindow({designRect.getMinX(), designRect.getMaxY()});
    const Vec2 bottomRight = viewport_.designToWindow({designRect.getMaxX(), designRect.getMinY()});
    // A clip far off the window (huge sizes or scales) is as good as the
    // window's edge; clamped first, the pixel numbers always fit an int.
    const auto pixel = [](float v) {
        constexpr float kFar = 1e8f;
        return static_cast<int>(std::isnan(v) ? 0.0f : std::clamp(v, -kFar, kFar));
    };
    SDL_Rect rect{pixel(std::floor(topLeft.x)), pixel(std::floor(topLeft.y)), 0, 0};
    rect.w = std::max(0, pixel(std::ceil(bottomRight.x)) - rect.x);
    rect.h = std::max(0, pixel(std::ceil(bottomRight.y)) - rect.y);
    if (!clips_.empty()) {
        SDL_Rect both{};
        if (!SDL_IntersectRect(&clips_.back(), &rect, &both)) both = SDL_Rect{0, 0, 0, 0};
        rect = both;
    }
    clips_.push_back(rect);
    if (!fingerprinting_ && !recording_) applySceneClip();
}

void Renderer::popClip() {
    if (fingerprinting_) {
        hash("pop", 3);
    } else if (!recording_) {
        flushBatch();
    }
    if (!clips_.empty()) clips_.pop_back();
    if (!fingerprinting_ && !recording_) applySceneClip();
}

Rect Renderer::visibleDesignRect() const {
    SDL_Rect pixels{0, 0, pixelWidth_, pixelHeight_};
    if (!clips_.empty()) {
        if (!SDL_IntersectRect(&clips_.back(), &pixels, &pixels)) return {};
    }
    const Vec2 bottomLeft = viewport_.windowToDesign(
        {static_cast<float>(pixels.x), static_cast<float>(pixels.y + pixels.h)});
    const Vec2 topRight = viewport_.windowToDesign(
        {static_cast<float>(pixels.x + pixels.w), static_cast<float>(pixels.y)});
    return {bottomLeft.x, bottomLeft.y, topRight.x - bottomLeft.x, topRight.y - bottomLeft.y};
}

void Renderer::applySceneClip() {
    sceneClipped_ = !clips_.empty();
    applyClip(clips_.empty() ? std::nullopt : std::optional<SDL_Rect>(clips_.back()));
}

void Renderer::applyClip(const std::optional<SDL_Rect>& clip) {
    activeClip_ = clip;
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
    } else if (clip->w <= 0 || clip->h <= 0) {
        // SDL treats an empty clip as none; a 1-pixel clip off the target hides all.
        SDL_Rect outside{-2, -2, 1, 1};
        SDL_RenderSetClipRect(renderer_, &outside);
    } else {
        SDL_RenderSetClipRect(renderer_, &*clip);
    }
}

// [SECTION] Frames

void Renderer::setDesignSize(float width, float height) {
    if (width <= 0 || height <= 0) return;
    viewport_ = ViewportMapping::showAll({width, height}, pixelSize());
}

void Renderer::refreshOutputSize() {
    SDL_GetRendererOutputSize(renderer_, &pixelWidth_, &pixelHeight_);
    viewport_ = ViewportMapping::showAll(viewport_.design, pixelSize());
}

void Renderer::beginFrame(Color4B clearColor) {
    if (fingerprinting_) {
        hash(&clearColor, sizeof clearColor);
        clips_.clear();  // as a frame drawn would have them
        return;
    }
    // A frame that was never ended is still drawn, as it would have been
    // without partial redraws.
    if (recording_) finishRecordedFrame();
    flushBatch();
    batchTexture_ = nullptr;
    drawCalls_ = 0;
    clips_.clear();
    applySceneClip();
    clearColor_ = clearColor;
    recording_ = drawsPartially();
    clearPending_ = !recording_;
    if (pictures_) pictures_->nextFrame();
}

// The clear waits for the first drawing: a first picture that covers the
// whole frame opaquely leaves nothing of it to see. A partial redraw clears
// only the place it draws.
void Renderer::clearUnlessCovered(const SDL_Vertex* vertices, int vertexCount, bool opaque) {
    clearPending_ = false;
    if (shortcuts().skipCoveredClear && coversFrame(vertices, vertexCount, opaque)) return;
    SDL_SetRenderDrawColor(renderer_, clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
    if (!dirtyClip_) {
        SDL_RenderClear(renderer_);
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &*dirtyClip_);
}

bool Renderer::coversFrame(const SDL_Vertex* vertices, int vertexCount, bool opaque) const {
    if (opaque && vertexCount == 4 && !sceneClipped_) {
        float minX = vertices[0].position.x, maxX = minX, minY = vertices[0].position.y, maxY = minY;
        for (int i = 1; i < 4; ++i) {
            minX = std::min(minX, vertices[i].position.x);
            maxX = std::max(maxX, vertices[i].position.x);
            minY = std::min(minY, vertices[i].position.y);
            maxY = std::max(maxY, vertices[i].position.y);
        }
        bool upright = true;
        for (int i = 0; i < 4; ++i) {
            const auto& p = vertices[i].position;
            upright = upright && (p.x == minX || p.x == maxX) && (p.y == minY || p.y == maxY);
        }
        return upright && minX <= 0 && minY <= 0 && maxX >= static_cast<float>(pixelWidth_) &&
               maxY >= static_cast<float>(pixelHeight_);
    }
    return false;
}

// [SECTION] Drawing

void Renderer::drawTriangles(Texture* texture, const DrawVertex* vertices, int vertexCount, const int* indices,
                             int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    if (fingerprinting_) {
        const std::uint64_t serial = texture != nullptr ? texture->serial() : 0;
        hash(&serial, sizeof serial);
        for (int i = 0; i < vertexCount; ++i) {
            const DrawVertex& v = vertices[i];
            const float values[4] = {v.x, v.y, v.u, v.v};
            hash(values, sizeof values);
            hash(&v.color, sizeof v.color);
        }
        hash(indices, sizeof(int) * static_cast<std::size_t>(indexCount));
        return;
    }
    pixelVertices_.clear();
    for (int i = 0; i < vertexCount; ++i) {
        const DrawVertex& v = vertices[i];
        SDL_Vertex out;
        const Vec2 pixel = viewport_.designToWindow({v.x, v.y});
        out.position.x = pixel.x;
        out.position.y = pixel.y;
        out.color = SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a};
        out.tex_coord.x = v.u;
        out.tex_coord.y = v.v;
        pixelVertices_.push_back(out);
    }
    if (recording_) {
        std::shared_ptr<Texture> held;
        if (texture != nullptr) {
            held = texture->weak_from_this().lock();
            if (!held) return;  // every texture is shared; one that is not cannot be kept for the frame's end
        }
        const auto clip = clips_.empty() ? std::nullopt : std::optional<SDL_Rect>(clips_.back());
        recorded_.add(held, pixelVertices_.data(), vertexCount, indices, indexCount, clip, pixelWidth_,
                      pixelHeight_, clipExact(texture, pixelVertices_.data(), vertexCount));
        return;
    }
    // Drawn after the frame was finished: the next one cannot rely on it.
    drawnValid_ = false;
    unshown_.whole = true;
    drawPixels(texture, pixelVertices_.data(), vertexCount, indices, indexCount);
}

void Renderer::drawPixels(Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                          int indexCount) {
    bool opaque = texture == nullptr || texture->isOpaque();
    for (int i = 0; i < vertexCount; ++i) opaque = opaque && vertices[i].color.a == 255;
    if (clearPending_) clearUnlessCovered(vertices, vertexCount, opaque);
    if (drawTranslucentFill(texture, vertices, vertexCount, indices, indexCount)) return;
    if (drawCachedPicture(texture, vertices, vertexCount, indices, indexCount)) return;
    // A new texture ends the batch; before the first drawing there is none
    // to end (and the clear still waits).
    if (texture != batchTexture_ && !batchVertices_.empty()) flushBatch();
    if (batchVertices_.empty()) batchOpaque_ = true;
    batchTexture_ = texture;
    const int base = static_cast<int>(batchVertices_.size());
    for (int i = 0; i < vertexCount; ++i) {
        batchOpaque_ = batchOpaque_ && vertices[i].color.a == 255;
        batchVertices_.push_back(vertices[i]);
    }
    for (int i = 0; i < indexCount; ++i) batchIndices_.push_back(base + indices[i]);
}

// Drawn as it stands, the frame's clip is SDL's to apply as it rasterises,
// which a picture of the whole would not repeat; in a partial redraw every
// picture the cache takes comes from it, from its first sight, so that any
// part of it drawn again matches the rest (the clip then only cuts a blit).
bool Renderer::drawCachedPicture(Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                                 int indexCount) {
    if (!pictures_ || texture == nullptr || !shortcuts().scaledPictureCache) return false;
    if (sceneClipped_ && !replaying_) return false;
    SDL_Texture* source = texture->sdlTexture(renderer_);
    if (!SoftwarePictureCache::accepts(source, vertices, vertexCount, pixelWidth_, pixelHeight_)) return false;
    // A large picture new this frame (a page scaling in as it opens) costs
    // more to make each frame than to draw; it lies whole inside the places
    // drawn again, so it is drawn directly until it stands still.
    const bool small = SoftwarePictureCache::takesAtOnce(source, vertices, vertexCount, pixelWidth_, pixelHeight_);
    if (replaying_ && !small && !drawingStayed_) return false;
    flushBatch();
    // Untinted, the cache blends the picture onto the frame itself, inside the clip.
    SoftwarePictureCache::DirectFrame direct{directFrame(), SDL_Rect{0, 0, pixelWidth_, pixelHeight_}};
    if (activeClip_ && !SDL_IntersectRect(&*activeClip_, &direct.clip, &direct.clip)) direct.surface = nullptr;
    const bool drawn = pictures_->draw(source, texture->serial(), vertices, vertexCount, indices, indexCount,
                                       pixelWidth_, pixelHeight_, replaying_,
                                       replaying_ && small && shortcuts().posedPictures,
                                       direct.surface != nullptr ? &direct : nullptr, texture->surface());
    if (drawn) ++drawCalls_;
    return drawn;
}

// Whether the triangles, drawn under a smaller clip, give the pixels they
// give unclipped: all but a scaled upright picture that the cache does not
// take (SDL's clipped scaled blit samples it at other places). One that it
// takes is drawn directly only while it is new, and then lies whole inside
// the places drawn again.
bool Renderer::clipExact(Texture* texture, const SDL_Vertex* vertices, int vertexCount) const {
    if (texture == nullptr) return true;
    SDL_Texture* source = texture->sdlTexture(renderer_);
    if (source == nullptr) return true;
    if (pictures_ && SoftwarePictureCache::accepts(source, vertices, vertexCount, pixelWidth_, pixelHeight_)) {
        return true;
    }
    return SoftwarePictureCache::isPlainBlit(source, vertices, vertexCount) ||
           !SoftwarePictureCache::isUpright(vertices, vertexCount);
}

// A translucent plain rectangle (a dialog's dimmed room) blended by our own
// loop straight into the frame, once SDL has drawn all before it, inside the
// clip. Anything unusual about the frame (a picture as target, a scale,
// another pixel format) leaves it to SDL.
bool Renderer::drawTranslucentFill(Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                                   int indexCount) {
    if (!software_ || texture != nullptr || !shortcuts().translucentFillLoop) return false;
    auto rect = softwarefill::translucentRect(vertices, vertexCount, indices, indexCount, pixelWidth_, pixelHeight_);
    if (!rect) return false;
    SDL_Surface* frame = directFrame();
    if (!softwarefill::canBlendOnto(frame)) return false;
    flushBatch();
    if (SDL_RenderFlush(renderer_) != 0) return false;
    // Clipped, the same pixels in a smaller rectangle.
    if (activeClip_ && !SDL_IntersectRect(&*rect, &*activeClip_, &*rect)) return true;
    const SDL_Color c = vertices[0].color;
    softwarefill::blend(frame, *rect, Color4B{c.r, c.g, c.b, c.a});
    return true;
}

// The surface SDL's software renderer draws into (the headless target, or
// the window's own surface), when it draws there unscaled and no picture is
// the target; null otherwise.
SDL_Surface* Renderer::directFrame() const {
    if (!software_ || SDL_GetRenderTarget(renderer_) != nullptr) return nullptr;
    float scaleX = 0, scaleY = 0;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer_, &viewport);
    if (scaleX != 1.0f || scaleY != 1.0f || viewport.x != 0 || viewport.y != 0 || viewport.w != pixelWidth_ ||
        viewport.h != pixelHeight_) {
        return nullptr;
    }
    SDL_Surface* frame = target_;
    if (frame == nullptr) {
        SDL_Window* window = SDL_RenderGetWindow(renderer_);
        frame = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
    }
    if (frame == nullptr || frame->w != pixelWidth_ || frame->h != pixelHeight_) return nullptr;
    return frame;
}

void Renderer::drawQuad(Texture* texture, const DrawVertex (&corners)[4]) {
    // Split along the bottom-right to top-left diagonal: SDL's software
    // renderer draws such a pair as a plain blit when it lines up with the
    // screen, which is much faster for upright sprites.
    static const int kQuadIndices[6] = {0, 1, 3, 1, 2, 3};
    // That blit cannot turn a picture by 90 degrees (a quarter-turned sprite,
    // a rotated atlas frame): fan such a quad around its centre instead, so
    // it is rasterised as triangles.
    static const int kFanIndices[12] = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
    const float ex = corners[1].x - corners[0].x;
    const float ey = corners[1].y - corners[0].y;
    const float tu = corners[1].u - corners[0].u;
    const float tv = corners[1].v - corners[0].v;
    const bool quarterTurned = (std::fabs(ex) > std::fabs(ey)) != (std::fabs(tu) > std::fabs(tv));
    if (!quarterTurned || texture == nullptr) {
        drawTriangles(texture, corners, 4, kQuadIndices, 6);
        return;
    }
    DrawVertex fan[5] = {corners[0], corners[1], corners[2], corners[3], corners[0]};
    DrawVertex& centre = fan[4];
    centre.x = (corners[0].x + corners[2].x) / 2;
    centre.y = (corners[0].y + corners[2].y) / 2;
    centre.u = (corners[0].u + corners[2].u) / 2;
    centre.v = (corners[0].v + corners[2].v) / 2;
    drawTriangles(texture, fan, 5, kFanIndices, 12);
}

void Renderer::fillRect(const AffineTransform& world, Size size, Color4B colour) {
    const Vec2 local[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    DrawVertex quad[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = world.apply(local[i]);
        quad[i] = DrawVertex{p.x, p.y, colour, 0, 0};
    }
    drawQuad(nullptr, quad);
}

void Renderer::flush() {
    if (recording_) finishRecordedFrame();
    flushBatch();
}

void Renderer::flushBatch() {
    if (clearPending_ && !fingerprinting_) clearUnlessCovered(nullptr, 0, false);
    if (batchVertices_.empty()) return;
    SDL_Texture* sdlTexture = batchTexture_ != nullptr ? batchTexture_->sdlTexture(renderer_) : nullptr;
    // Fully opaque pixels blend to themselves; copying them is the same
    // picture at a fraction of the cost.
    const bool opaque = shortcuts().opaqueWithoutBlending && batchOpaque_ &&
                        (batchTexture_ == nullptr || batchTexture_->isOpaque());
    const SDL_BlendMode mode = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (sdlTexture != nullptr) SDL_SetTextureBlendMode(sdlTexture, mode);
    SDL_SetRenderDrawBlendMode(renderer_, mode);
    if (batchTexture_ == nullptr || sdlTexture != nullptr) {
        SDL_RenderGeometry(renderer_, sdlTexture, batchVertices_.data(), static_cast<int>(batchVertices_.size()),
                           batchIndices_.data(), static_cast<int>(batchIndices_.size()));
        ++drawCalls_;
    }
    batchVertices_.clear();
    batchIndices_.clear();
}

void Renderer::endFrame() {
    flush();
    drawCallsLastFrame_ = drawCalls_;
    present();
}

// [SECTION] Picture cache and fingerprints

std::size_t Renderer::cachedPictures() const { return pictures_ ? pictures_->size() : 0; }

std::size_t Renderer::cachedPictureBytes() const { return pictures_ ? pictures_->bytes() : 0; }

void Renderer::beginFingerprint() {
    if (!recording_) flushBatch();
    fingerprinting_ = true;
    fingerprint_ = 14695981039346656037ull;  // FNV-1a
}

std::uint64_t Renderer::endFingerprint() {
    fingerprinting_ = false;
    return fingerprint_;
}

void Renderer::hash(const void* data, std::size_t bytes) {
    const auto* byte = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < bytes; ++i) fingerprint_ = (fingerprint_ ^ byte[i]) * 1099511628211ull;
}

// [SECTION] Reading the frame back

SDL_Surface* Renderer::readPixels() {
    flush();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, pixelWidth_, pixelHeight_, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return nullptr;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0) {
        logError(std::string("cannot read the frame: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

// The picture is encoded in memory, then written as any output file: a
// full disk or an unwritable target is an error, and no truncated PNG stays.
bool Renderer::saveFramePNG(const std::string& path) {
    SDL_Surface* frame = readPixels();
    if (frame == nullptr) return false;
    // Deflate never grows data by more than a small fraction; this holds any frame.
    const std::size_t raw = static_cast<std::size_t>(frame->pitch) * static_cast<std::size_t>(frame->h);
    std::vector<char> png(raw + raw / 8 + 65536);
    SDL_RWops* memory = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    const bool encoded = memory != nullptr && IMG_SavePNG_RW(frame, memory, 0) == 0;
    const Sint64 size = encoded ? SDL_RWtell(memory) : -1;
    if (memory != nullptr) SDL_RWclose(memory);
    SDL_FreeSurface(frame);
    if (!encoded || size <= 0) {
        logError("cannot encode the frame for " + path + ": " + IMG_GetError());
        return false;
    }
    return writeOutputFile(path, std::string_view(png.data(), static_cast<std::size_t>(size)));
}

} // namespace engine
