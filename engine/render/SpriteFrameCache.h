#pragma once
// Atlas frames by name. An atlas is a property list (format in
// docs/atlas-format.md) naming its texture and the frames in it.

#include "engine/render/SpriteFrame.h"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    // Loads every frame of the atlas; false (one log line naming the file
    // and, where it applies, the frame) when the file, its texture or a frame
    // entry is bad. A file loaded before is not read again.
    bool addSpriteFramesWithFile(std::string_view plistName);
    const SpriteFrame* getSpriteFrameByName(std::string_view frameName) const;

    void removeAll();

private:
    std::map<std::string, SpriteFrame, std::less<>> frames_;
    std::set<std::string, std::less<>> loadedFiles_;
};

// "{{x,y},{w,h}}" and "{x,y}" as atlas files write them; nothing when malformed.
std::optional<std::array<float, 4>> parseAtlasRect(std::string_view text);
std::optional<std::array<float, 2>> parseAtlasPair(std::string_view text);

} // namespace engine
