#include "engine/render/Texture.h"

#include "engine/base/Log.h"

#include <SDL.h>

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
} // namespace

std::shared_ptr<Texture> Texture::fromSurface(SDL_Surface* surface, std::string name) {
    if (surface == nullptr) return nullptr;
    static_assert(kPixelFormat == SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* argb = surface;
    if (surface->format->format != kPixelFormat) {
        argb = SDL_ConvertSurfaceFormat(surface, kPixelFormat, 0);
        SDL_FreeSurface(surface);
        if (argb == nullptr) {
            logError("texture " + name + ": cannot convert pixels: " + SDL_GetError());
            return nullptr;
        }
    }
    return std::shared_ptr<Texture>(new Texture(argb, std::move(name)));
}

namespace {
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

Texture::Texture(SDL_Surface* surface, std::string name)
    : surface_(surface), width_(surface->w), height_(surface->h), name_(std::move(name)) {
    static std::uint64_t lastSerial = 0;
    serial_ = ++lastSerial;
    opaque_ = everyPixelOpaque(surface);
    liveTextures().push_back(this);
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
        copy_ = SDL_CreateTextureFromSurface(renderer, surface_);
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
