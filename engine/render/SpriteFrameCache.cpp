/*
 * Loads sprite atlases from property lists and keeps their frames in one table shared by the whole
 * process. A load goes from the file's text to the parsed dictionary, then the texture, then each
 * frame entry, whose rectangle is checked against that texture. Frames reach the shared table only
 * after the entire atlas has passed, so a failed load leaves the table as it was and can be tried
 * again. Lookups read the table alone and never start a load, so an atlas has to be added before
 * its frames are asked for.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace engine {

namespace {

// Atlas numbers are pixels of one picture: anything past this (or not a
// finite number) is a damaged file, refused before it is turned into ints.
constexpr float kAtlasNumberLimit = 1000000.0f;

// Every number in the text, in order; braces and commas are separators.
std::optional<std::vector<float>> numbersIn(std::string_view text) {
    std::vector<float> numbers;
    std::string token;
    auto flush = [&]() -> bool {
        if (token.empty()) return true;
        char* end = nullptr;
        const float value = std::strtof(token.c_str(), &end);
        // strtof has to consume the whole token, so "12px" is refused instead of being read as 12.
        if (end == nullptr || *end != '\0') return false;
        if (!std::isfinite(value) || std::fabs(value) > kAtlasNumberLimit) return false;
        numbers.push_back(value);
        token.clear();
        return true;
    };
    for (char c : text) {
        if (c == '{' || c == '}' || c == ',' || c == ' ') {
            if (!flush()) return std::nullopt;
        } else {
            token += c;
        }
    }
    // Text that ends without a separator still has its last number waiting in the token.
    if (!flush()) return std::nullopt;
    return numbers;
}

// The slash is kept, so "ui/a.plist" gives "ui/" and the texture is sought beside its atlas; a
// name without a slash gives an empty prefix.
std::string directoryOf(std::string_view name) {
    const auto slash = name.find_last_of('/');
    return slash == std::string_view::npos ? std::string() : std::string(name.substr(0, slash + 1));
}

} // namespace

std::optional<std::array<float, 4>> parseAtlasRect(std::string_view text) {
    auto n = numbersIn(text);
    if (!n || n->size() != 4) return std::nullopt;
    return std::array<float, 4>{(*n)[0], (*n)[1], (*n)[2], (*n)[3]};
}

std::optional<std::array<float, 2>> parseAtlasPair(std::string_view text) {
    auto n = numbersIn(text);
    if (!n || n->size() != 2) return std::nullopt;
    return std::array<float, 2>{(*n)[0], (*n)[1]};
}

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(std::string_view plistName) {
    if (loadedFiles_.count(plistName) != 0) return true;
    const std::string file(plistName);
    auto text = FileUtils::instance().getStringFromFile(plistName);
    if (!text) return false;
    auto root = parsePlistDictionary(*text, file);
    if (!root) return false;
    const PlistValue::Dict& dict = *root;
    auto framesIt = dict.find("frames");
    auto metaIt = dict.find("metadata");
    if (framesIt == dict.end() || !framesIt->second.isDict() || metaIt == dict.end()) {
        logError("atlas " + file + ": needs a \"frames\" and a \"metadata\" dictionary");
        return false;
    }
    const PlistValue* textureName = metaIt->second.find("textureFileName");
    if (textureName == nullptr || textureName->asString().empty()) {
        logError("atlas " + file + ": metadata has no textureFileName");
        return false;
    }
    auto texture = TextureCache::instance().addImage(directoryOf(plistName) + textureName->asString());
    if (!texture) return false;

    std::map<std::string, SpriteFrame, std::less<>> parsed;
    for (const auto& [name, entry] : *framesIt->second.asDict()) {
        const PlistValue* rectText = entry.find("frame");
        auto rect = rectText ? parseAtlasRect(rectText->asString()) : std::nullopt;
        if (!rect || (*rect)[2] < 0 || (*rect)[3] < 0) {
            logError("atlas " + file + ", frame " + name + ": \"frame\" must be {{x,y},{w,h}} with w and h not negative");
            return false;
        }
        SpriteFrame frame;
        // Every frame shares ownership of the texture, so it outlives this cache's entries for as
        // long as a copied frame is held.
        frame.texture = texture;
        frame.x = static_cast<int>((*rect)[0]);
        frame.y = static_cast<int>((*rect)[1]);
        frame.width = static_cast<int>((*rect)[2]);
        frame.height = static_cast<int>((*rect)[3]);
        const PlistValue* rotated = entry.find("rotated");
        frame.rotated = rotated != nullptr && rotated->asBool();
        // The rectangle gives the upright size, so the sides swap for the bounds check: a rotated
        // 30 x 50 frame covers 50 x 30 texels, and at x = 20 it reaches column 70, too far for a
        // texture 64 wide.
        const int texW = frame.rotated ? frame.height : frame.width;
        const int texH = frame.rotated ? frame.width : frame.height;
        if (frame.x < 0 || frame.y < 0 || frame.x + texW > texture->width() || frame.y + texH > texture->height()) {
            logError("atlas " + file + ", frame " + name + ": lies outside its texture");
            return false;
        }
        const PlistValue* offsetText = entry.find("offset");
        // A missing offset means centred and a missing sourceSize means untrimmed, but an entry
        // that is there and does not parse fails the whole atlas.
        auto offset = offsetText ? parseAtlasPair(offsetText->asString()) : std::array<float, 2>{0, 0};
        const PlistValue* sourceText = entry.find("sourceSize");
        auto source = sourceText ? parseAtlasPair(sourceText->asString())
                                 : std::array<float, 2>{(*rect)[2], (*rect)[3]};
        if (!offset || !source || (*source)[0] < 0 || (*source)[1] < 0) {
            logError("atlas " + file + ", frame " + name + ": bad offset or sourceSize");
            return false;
        }
        frame.offsetX = (*offset)[0];
        frame.offsetY = (*offset)[1];
        frame.sourceWidth = (*source)[0];
        frame.sourceHeight = (*source)[1];
        parsed.emplace(name, std::move(frame));
    }
    // A name already in the table takes the newer atlas's frame.
    for (auto& [name, frame] : parsed) frames_.insert_or_assign(name, std::move(frame));
    loadedFiles_.insert(file);
    return true;
}

// The pointer leads into the map: it stays valid while other atlases load, though a reload of the
// same name changes what it shows, and removeAll() leaves it dangling.
const SpriteFrame* SpriteFrameCache::getSpriteFrameByName(std::string_view frameName) const {
    auto it = frames_.find(frameName);
    return it == frames_.end() ? nullptr : &it->second;
}

void SpriteFrameCache::removeAll() {
    frames_.clear();
    // Forgetting the file names too lets the same atlases be loaded again.
    loadedFiles_.clear();
}

} // namespace engine
