#include "engine/render/Texture.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Every live texture, so a renderer going away can take its copies along.
// Never destroyed: the texture and frame caches are static too and release
// their textures at exit, after a static list here would already be gone.
std::vector<Texture*>& liveTextures() {
    static auto* textures = new std::vector<Texture*>();
    return *textures;
}

std::uint64_t nextSerial() {
    static std::uint64_t lastSerial = 0;
    return ++lastSerial;
}

// The surface in kPixelFormat (the given one freed); null after one log line.
SDL_Surface* inPixelFormat(SDL_Surface* surface, const std::string& name) {
    static_assert(Texture::kPixelFormat == SDL_PIXELFORMAT_ARGB8888);
    if (surface->format->format == Texture::kPixelFormat) return surface;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, Texture::kPixelFormat, 0);
    SDL_FreeSurface(surface);
    if (argb == nullptr) logError("texture " + name + ": cannot convert pixels: " + SDL_GetError());
    return argb;
}

bool everyPixelOpaque(const SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & 0xff000000u) != 0xff000000u) return false;
        }
    }
    return true;
}

} // namespace

std::shared_ptr<Texture> Texture::fromSurface(SDL_Surface* surface, std::string name) {
    if (surface == nullptr) return nullptr;
    SDL_Surface* argb = inPixelFormat(surface, name);
    if (argb == nullptr) return nullptr;
    return std::shared_ptr<Texture>(new Texture(argb, std::move(name)));
}

std::shared_ptr<Texture> Texture::decodedWhenNeeded(std::string path, std::string name, int width, int height) {
    return std::shared_ptr<Texture>(new Texture(std::move(path), std::move(name), width, height));
}

Texture::Texture(SDL_Surface* surface, std::string name)
    : serial_(nextSerial()), width_(surface->w), height_(surface->h), name_(std::move(name)) {
    adopt(surface);
    liveTextures().push_back(this);
}

Texture::Texture(std::string path, std::string name, int width, int height)
    : pendingPath_(std::move(path)), serial_(nextSerial()), width_(width), height_(height), name_(std::move(name)) {
    liveTextures().push_back(this);
}

void Texture::adopt(SDL_Surface* surface) const {
    surface_ = surface;
    opaque_ = surface != nullptr && everyPixelOpaque(surface);
}

void Texture::decode() const {
    const std::string path = std::move(pendingPath_);
    pendingPath_.clear();
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) logError("image " + name_ + " unreadable: " + IMG_GetError());
    SDL_Surface* argb = loaded != nullptr ? inPixelFormat(loaded, name_) : nullptr;
    if (argb != nullptr && (argb->w != width_ || argb->h != height_)) {
        logError("image " + name_ + " is " + std::to_string(argb->w) + "x" + std::to_string(argb->h) +
                 " pixels, not the " + std::to_string(width_) + "x" + std::to_string(height_) + " its header says");
        SDL_FreeSurface(argb);
        argb = nullptr;
    }
    // A picture that does not decode stays clear, at the size it was laid out with.
    if (argb == nullptr) argb = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, kPixelFormat);
    adopt(argb);
}

Texture::~Texture() {
    releaseCopy();
    SDL_FreeSurface(surface_);
    auto& all = liveTextures();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

SDL_Texture* Texture::sdlTexture(SDL_Renderer* renderer) {
    if (copyOwner_ != renderer) {
        releaseCopy();
        copyFailed_ = false;
    }
    if (copy_ == nullptr && !copyFailed_) {
        copy_ = SDL_CreateTextureFromSurface(renderer, surface());
        copyOwner_ = renderer;
        if (copy_ == nullptr) {
            copyFailed_ = true;
            logError("texture " + name_ + ": cannot upload: " + SDL_GetError());
        } else {
            SDL_SetTextureBlendMode(copy_, SDL_BLENDMODE_BLEND);
            // Pictures are drawn smaller than made in small windows: nearest
            // sampling would drop whole columns (a thin "l" of a text).
            SDL_SetTextureScaleMode(copy_, SDL_ScaleModeLinear);
        }
    }
    return copy_;
}

void Texture::releaseCopy() {
    if (copy_ != nullptr) SDL_DestroyTexture(copy_);
    copy_ = nullptr;
    copyOwner_ = nullptr;
}

void Texture::releaseAllFor(SDL_Renderer* renderer) {
    for (Texture* t : liveTextures()) {
        if (t->copyOwner_ == renderer) t->releaseCopy();
    }
}

} // namespace engine
