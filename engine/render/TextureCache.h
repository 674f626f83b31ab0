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

    void removeAll() { byPath_.clear(); }
    std::size_t size() const { return byPath_.size(); }

private:
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> byPath_;
};

} // namespace engine
