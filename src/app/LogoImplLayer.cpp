#include "app/LogoImplLayer.h"

#include "common/Common.h"
#include "util/VisibleRect.h"
#include "app/GameSceneFactory.h"
#include "room/MainRoomLayer.h"
#include "ui/MainUILayer.h"

#include "engine/core/Director.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/render/Sprite.h"

#include <algorithm>

engine::RefPtr<LogoImplLayer> LogoImplLayer::create() { return engine::createWithInit<LogoImplLayer>(); }

std::string LogoImplLayer::getTitleImagePath() { return "image_ext/ui/logo/" + Common::getLanguageStr() + "/title.png"; }

bool LogoImplLayer::init() {
    if (!Layer::init()) return false;

    // A missing title (logged by the sprite) leaves the logo blank rather
    // than stopping the launch.
    if (auto title = engine::Sprite::create(getTitleImagePath())) {
        title->setPosition(util::VisibleRect::center());
        addChild(title);
    }
    remainingTime_ = 1.0f;
    std::vector<std::string> layouts = MainRoomLayer::contentLayouts();
    for (std::string& layout : MainUILayer::contentLayouts()) layouts.push_back(std::move(layout));
    roomContent_ = engine::ContentPreloader(layouts, MainRoomLayer::contentAtlases());

    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        remainingTime_ = 0.0f;
        return true;
    };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);

    scheduleUpdate();
    return true;
}

void LogoImplLayer::onEnter() {
    Layer::onEnter();
    Common::analyticsSendScreen("Logo");
}

void LogoImplLayer::update(float dt) {
    // The room's and the main UI's files load while the logo shows, a frame's share at a time;
    // what a skipped logo leaves the room's own frame loads.
    roomContent_.step(kPreloadSecondsPerFrame);
    remainingTime_ = std::max(0.0f, remainingTime_ - dt);
    if (remainingTime_ == 0.0f) engine::Director::instance().replaceScene(createGameScene());
}
