/*
 * Builds a debug scene of two layers: a menu layer with three captions and a close button, and on
 * top of it a list whose entries replace the running scene. A target scene is built only when its
 * entry is chosen. After the scene has been entered, the menu layer empties the texture, sprite
 * frame and font caches and stops the audio.
 */
#include "app/BootMenuLayer.h"

#include "common/Common.h"
#include "app/GameSceneFactory.h"
#include "app/LogoLayer.h"
#include "common/TextDictionary.h"
#include "util/AudioManager.h"
#include "util/ListViewLayer.h"
#include "util/VisibleRect.h"

#include "engine/core/Director.h"
#include "engine/render/FontCache.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Button.h"

#include <cstdio>

namespace {

constexpr const char* kEngineVersion = "velune-engine " VELUNE_VERSION;
constexpr const char* kBranch = "master";
constexpr const char* kRevision = "eeb95d8";
constexpr const char* kBuildType = "release";

// The anchor is a fraction of the label's own size: {0.5, 1.0} placed at the top of the visible
// area centres the text and hangs it below that edge.
engine::RefPtr<engine::Label> label(const std::string& text, int size, engine::Vec2 anchor, engine::Vec2 at) {
    auto made = engine::Label::create(text, Common::getDefaultFontPath(), size);
    made->setAnchorPoint(anchor);
    made->setPosition(at);
    return made;
}

} // namespace

engine::RefPtr<engine::Scene> BootMenuLayer::createScene() {
    auto scene = engine::Scene::create();
    // If the menu layer fails to build, the scene still gets its list.
    if (auto menu = create()) scene->addChild(menu);
    auto list = util::ListViewLayer::create();
    list->addListItem({"LogoScene", [] { engine::Director::instance().replaceScene(LogoLayer::createScene()); }});
    list->addListItem({"GameScene", [] { engine::Director::instance().replaceScene(createGameScene()); }});
    scene->addChild(list);
    return scene;
}

engine::RefPtr<BootMenuLayer> BootMenuLayer::create() { return engine::createWithInit<BootMenuLayer>(); }

std::string BootMenuLayer::getBuildInformation() {
    char text[256];
    std::snprintf(text, sizeof text, "%s\n%s:%s\n%s", kEngineVersion, kBranch, kRevision, kBuildType);
    return text;
}

bool BootMenuLayer::init() {
    if (!Layer::init()) return false;
    addChild(label("BootMenu", Common::getDefaultFontSizeLarge(), {0.5f, 1.0f}, util::VisibleRect::top()));
    addChild(label(getBuildInformation(), Common::getDefaultFontSizeSmall(), {0.0f, 1.0f}, util::VisibleRect::leftTop()));
    addChild(label(getDictionaryText("logo"), Common::getDefaultFontSizeSmall(), {1.0f, 0.0f},
                   util::VisibleRect::rightBottom()));

    // Without its images the button is left out and init() still succeeds.
    if (auto close = engine::Button::create("system/close_normal.png", "system/close_selected.png")) {
        close->setAnchorPoint({1.0f, 1.0f});
        close->setPosition(util::VisibleRect::rightTop());
        close->addTouchEventListener([](engine::Widget*, engine::TouchEventType type) {
            // Reacts to the release only, so pressing down or dragging does not end the game.
            if (type == engine::TouchEventType::Ended) engine::Director::instance().end();
        });
        addChild(close);
    }
    return true;
}

void BootMenuLayer::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // Done here and not in init(), because another scene may still be drawing from these caches
    // while this one is being built.
    engine::TextureCache::instance().removeAll();
    engine::SpriteFrameCache::instance().removeAll();
    engine::FontCache::instance().removeAll();
    util::AudioManager::instance().stopAll();
}
