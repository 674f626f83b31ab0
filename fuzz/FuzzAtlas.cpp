// An atlas property list in the place of the hairballs' atlas: parsed, its
// frames checked against the shipped texture, and a sprite made of each.

#include "FuzzTarget.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Plist.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

namespace fuzz {

std::vector<std::string> generatedSeeds() { return {}; }

} // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::setUpOnce();
    // The property list comes from the scratch folder, its texture from the
    // shipped data beside it.
    fuzz::searchOnce(fuzz::Search::ScratchThenShippedData);
    const std::string name = "data/image_ext/kedama/sprites.plist";
    if (!fuzz::writeScratchFile(name, data, size)) return 0;
    auto& frames = engine::SpriteFrameCache::instance();
    frames.removeAll();
    if (frames.addSpriteFramesWithFile(name)) {
        const auto text = engine::FileUtils::instance().getStringFromFile(name);
        const auto root = text ? engine::parsePlistDictionary(*text, name) : std::nullopt;
        const auto list = root ? root->find("frames") : decltype(root->find("frames")){};
        if (root && list != root->end() && list->second.isDict()) {
            for (const auto& entry : *list->second.asDict()) engine::Sprite::createWithSpriteFrameName(entry.first);
        }
    }
    return 0;
}
