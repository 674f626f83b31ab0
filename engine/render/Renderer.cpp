#include "engine/render/Renderer.h"

#include "engine/base/FileIO.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {
Renderer*& currentRenderer() {
    static Renderer* renderer = nullptr;
    return renderer;
}
} // namespace

std::unique_ptr<Renderer> Renderer::createHeadless(int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0) {
        logError("headless renderer: size must be positive");
        return nullptr;
    }
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, pixelWidth, pixelHeight, 32, SDL_PIXELFORMAT_RGBA32);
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
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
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
    currentRenderer() = this;
}

Renderer::~Renderer() {
    if (currentRenderer() == this) currentRenderer() = nullptr;
    Texture::releaseAllFor(renderer_);
    SDL_DestroyRenderer(renderer_);
    if (target_ != nullptr) SDL_FreeSurface(target_);
}

Renderer* Renderer::current() { return currentRenderer(); }

void Renderer::makeCurrent(Renderer* renderer) { currentRenderer() = renderer; }

void Renderer::pushClip(const Rect& designRect) {
    flush();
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
    applyClip();
}

void Renderer::popClip() {
    flush();
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void Renderer::applyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
    } else if (clips_.back().w == 0 || clips_.back().h == 0) {
        // SDL treats an empty clip as none; a 1-pixel clip off the target hides all.
        SDL_Rect outside{-2, -2, 1, 1};
        SDL_RenderSetClipRect(renderer_, &outside);
    } else {
        SDL_RenderSetClipRect(renderer_, &clips_.back());
    }
}

void Renderer::setDesignSize(float width, float height) {
    if (width <= 0 || height <= 0) return;
    viewport_ = ViewportMapping::showAll({width, height}, pixelSize());
}

void Renderer::refreshOutputSize() {
    SDL_GetRendererOutputSize(renderer_, &pixelWidth_, &pixelHeight_);
    viewport_ = ViewportMapping::showAll(viewport_.design, pixelSize());
}

void Renderer::beginFrame(Color4B clearColor) {
    batchVertices_.clear();
    batchIndices_.clear();
    batchTexture_ = nullptr;
    drawCalls_ = 0;
    clips_.clear();
    applyClip();
    SDL_SetRenderDrawColor(renderer_, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    SDL_RenderClear(renderer_);
}

void Renderer::drawTriangles(Texture* texture, const DrawVertex* vertices, int vertexCount, const int* indices,
                             int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    if (texture != batchTexture_) flush();
    batchTexture_ = texture;
    const int base = static_cast<int>(batchVertices_.size());
    for (int i = 0; i < vertexCount; ++i) {
        const DrawVertex& v = vertices[i];
        SDL_Vertex out;
        const Vec2 pixel = viewport_.designToWindow({v.x, v.y});
        out.position.x = pixel.x;
        out.position.y = pixel.y;
        out.color = SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a};
        out.tex_coord.x = v.u;
        out.tex_coord.y = v.v;
        batchVertices_.push_back(out);
    }
    for (int i = 0; i < indexCount; ++i) batchIndices_.push_back(base + indices[i]);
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
    if (batchVertices_.empty()) return;
    SDL_Texture* sdlTexture = batchTexture_ != nullptr ? batchTexture_->sdlTexture(renderer_) : nullptr;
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
    if (target_ == nullptr) SDL_RenderPresent(renderer_);
}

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
