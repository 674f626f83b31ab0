#include "host/PlaceholderApplication.h"

#include "util/AudioManager.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace host {

bool PlaceholderApplication::applicationDidFinishLaunching() {
    auto* director = engine::Director::getInstance();
    director->setDesignResolutionSize(720, 1280);
    director->runWithScene(engine::Scene::create());
    engine::logWarning(std::string(kMessage) + ": the game scene does not exist in this build, an empty scene runs");
    return true;
}

void PlaceholderApplication::applicationDidEnterBackground() {
    stopAnimation();
    engine::Director::getInstance()->pause();
    util::AudioManager::getInstance().pauseAll();
}

void PlaceholderApplication::applicationWillEnterForeground() {
    util::AudioManager::getInstance().resumeAll();
    engine::Director::getInstance()->resume();
    startAnimation();
}

} // namespace host
