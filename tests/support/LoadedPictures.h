#pragma once
// Between tests that read pictures, atlases and fonts from folders of their
// own (often temporary ones, gone after the test): nothing they read stays
// cached where the next test's file of the same name would find it instead,
// no font is remembered as missing, and none of their folders stays a
// search path.

#include "engine/base/FileUtils.h"
#include "engine/render/FontCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace testsupport {

inline void forgetLoadedPictures() {
    engine::SpriteFrameCache::instance().removeAll();
    engine::TextureCache::instance().removeAll();
    engine::FontCache::instance().removeAll();  // with the glyphs drawn in those fonts
}

inline void forgetPicturesAndFolders() {
    forgetLoadedPictures();
    engine::FileUtils::instance().setSearchPaths({});
}

} // namespace testsupport
