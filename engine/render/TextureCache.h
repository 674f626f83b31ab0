#pragma once
// Pictures by content name, loaded once. Names go through the search paths
// of FileUtils.

#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class TextureCache {
public:
    static TextureCache& instance();

    // The picture of a content name (PNG and whatever SDL_image reads);
    // null and one log line when it is missing or unreadable.
    std::shared_ptr<Texture> addImage(std::string_view name);

    // In a run that draws only when asked to (headless: screenshots), a
    // PNG's size is read from its header and its pixels are decoded the
    // first time they are drawn (Texture::decodedWhenNeeded): what it lays
    // out and what touches find are the same, and a run that never draws
    // never decodes. Off by default: a window draws every picture it loads.
    void setDecodeWhenDrawn(bool later) { decodeWhenDrawn_ = later; }

    void removeAll() { byPath_.clear(); }
    std::size_t size() const { return byPath_.size(); }

private:
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> byPath_;
    bool decodeWhenDrawn_ = false;
};

} // namespace engine
