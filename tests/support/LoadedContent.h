#pragma once
// Between tests that load layouts and pictures: a running empty scene to put
// them in, and a clean slate afterwards (no scene, no cached layouts, frames,
// textures or fonts), so one test's content never leaks into the next.

#include "support/LoadedPictures.h"

#include "engine/base/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Scene.h"
#include "engine/layout/LayoutReader.h"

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
    forgetLoadedPictures();
}

// The clean slate, and no search paths either: after a test that chose its
// own content folders.
inline void forgetContentAndFolders() {
    forgetLoadedContent();
    engine::FileUtils::instance().setSearchPaths({});
}

} // namespace testsupport
