#include "app/GameSceneFactory.h"

#include "app/Common.h"
#include "util/VisibleRect.h"

#include "engine/core/Log.h"
#include "engine/render/Label.h"

engine::RefPtr<engine::Scene> createGameScene() {
    constexpr const char* kNotBuilt = "Velune \xe2\x80\x94 the room is not built yet";
    auto scene = engine::Scene::create();
    if (auto label = engine::Label::create(kNotBuilt, Common::getDefaultFontPath(), Common::getDefaultFontSizeSmall())) {
        label->setPosition(VisibleRect::center());
        scene->addChild(label);
    }
    engine::logWarning(std::string(kNotBuilt) + ": this build has no game scene yet, an empty one runs");
    return scene;
}
