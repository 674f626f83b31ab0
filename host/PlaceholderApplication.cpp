/*
 * Shows a single centred message in place of the game and follows the same lifecycle, so the host
 * can launch, pause and resume it like the real application.
 */
#include "host/PlaceholderApplication.h"

#include "app/Common.h"
#include "util/AudioManager.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Label.h"

namespace host {

bool PlaceholderApplication::applicationDidFinishLaunching() {
    auto* director = engine::Director::getInstance();
    // Set before the visible size is read, since the label is centred in design units.
    director->setDesignResolutionSize(720, 1280);
    auto scene = engine::Scene::create();
    auto label = engine::Label::create(kMessage, Common::getDefaultFontPath(), Common::getDefaultFontSizeSmall());
    const auto size = director->getVisibleSize();
    label->setPosition(size.width / 2, size.height / 2);
    scene->addChild(label);
    director->runWithScene(scene);
    engine::logWarning(std::string(kMessage) + ": the game scene does not exist in this build, an empty scene runs");
    return true;
}

// Stops frames first, then the engine and the sound; returning to the foreground undoes these
// steps in reverse order.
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
