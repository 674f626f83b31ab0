/*
 * Blocks input beneath a dialog with a listener that claims and swallows each touch reaching it,
 * and answers the back button between onEnter and onExit.
 */
#include "util/ModalLayer.h"

#include "engine/core/Director.h"

namespace util {

bool ModalLayer::init() {
    if (!Layer::init()) return false;
    touchListener_ = engine::EventListenerTouchOneByOne::create();
    touchListener_->setSwallowTouches(true);
    touchListener_->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    touchListener_->wouldClaimAt = [](engine::Vec2) { return true; };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(touchListener_, this);
    return true;
}

void ModalLayer::onEnter() {
    Layer::onEnter();
    back_ = engine::BackButton::instance().push([this] { return onBackButton(); });
}

void ModalLayer::onExit() {
    // The handler captures this layer, so its registration is given up as the layer leaves.
    back_ = {};
    Layer::onExit();
    engine::Director::instance().getEventDispatcher().removeEventListener(touchListener_.get());
}

bool ModalLayer::onBackButton() {
    // This may drop the last reference to the layer, so no member is used afterwards.
    removeFromParent();
    return true;
}

} // namespace util
