/*
 * Turns a content name into a shared texture, decoding a file at the first request and answering
 * later ones from a map keyed by the resolved path, so two names that lead to one file share a
 * texture.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

std::shared_ptr<Texture> TextureCache::addImage(std::string_view name) {
    const std::string path = FileUtils::instance().fullPathForFilename(name);
    if (path.empty()) {
        logError("image not found: " + std::string(name));
        return nullptr;
    }
    if (auto it = byPath_.find(path); it != byPath_.end()) return it->second;
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (surface == nullptr) {
        logError("image " + std::string(name) + " unreadable: " + IMG_GetError());
        return nullptr;
    }
    auto texture = Texture::fromSurface(surface, std::string(name));
    // Failures are not stored, so a later call tries the file again.
    if (texture) byPath_.emplace(path, texture);
    return texture;
}

} // namespace engine
