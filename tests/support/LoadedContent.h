#pragma once
// Between tests that load layouts and pictures: a running empty scene to put
// them in, and a clean slate afterwards (no scene, no cached layouts, frames
// or textures), so one test's content never leaks into the next.

#include "engine/core/Director.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Scene.h"
#include "engine/layout/LayoutReader.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace testsupport {

inline engine::RefPtr<engine::Scene> runEmptyScene() {
    auto scene = engine::Scene::create();
    engine::Director::instance().runWithScene(scene);
    engine::Director::instance().tick(0);
    return scene;
}

inline void forgetLoadedContent() {
    engine::Director::instance().reset();
    engine::LayoutReader::purgeCache();
    engine::SpriteFrameCache::instance().removeAll();
    engine::TextureCache::instance().removeAll();
}

} // namespace testsupport
