#include "util/ModalLayer.h"

#include "engine/core/Director.h"

namespace util {

bool ModalLayer::init() {
    if (!Layer::init()) return false;
    touchListener_ = engine::EventListenerTouchOneByOne::create();
    touchListener_->setSwallowTouches(true);
    touchListener_->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(touchListener_, this);
    return true;
}

void ModalLayer::onExit() {
    Layer::onExit();
    engine::Director::instance().getEventDispatcher().removeEventListener(touchListener_.get());
}

} // namespace util
