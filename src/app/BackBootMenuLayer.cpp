/*
 * Puts an outlined caption in the top right corner of the visible area and replaces the running
 * scene with the boot menu's when a touch begins on it.
 */
#include "app/BackBootMenuLayer.h"

#include "app/BootMenuLayer.h"
#include "common/Common.h"
#include "util/VisibleRect.h"

#include "engine/core/Director.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/render/Label.h"

engine::RefPtr<BackBootMenuLayer> BackBootMenuLayer::create() { return engine::createWithInit<BackBootMenuLayer>(); }

bool BackBootMenuLayer::init() {
    if (!Layer::init()) return false;
    auto caption = engine::Label::create("BootMenu", Common::getDefaultFontPath(), Common::getDefaultFontSizeMiddle());
    caption->enableOutline({0, 0, 255, 255}, 1);
    caption->setAnchorPoint({1.0f, 1.0f});
    caption->setPosition(util::VisibleRect::rightTop());
    addChild(caption);

    auto listener = engine::EventListenerTouchOneByOne::create();
    // The listener keeps a plain pointer to the label, so it must not be called after the label is
    // gone; it is registered on that same node.
    listener->onTouchBegan = [label = caption.get()](engine::Touch* touch, engine::Event*) {
        // In the label's own space the box starts at 0,0 whatever its anchor. Edges count as
        // inside; a touch outside returns false and is not claimed.
        const auto local = label->convertToNodeSpace(touch->getLocation());
        const auto size = label->getContentSize();
        if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) return false;
        engine::Director::instance().replaceScene(BootMenuLayer::createScene());
        return true;
    };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, caption.get());
    return true;
}
