// Scenes and layers share their setup: the size of the design resolution.
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

void coverDesignResolution(Node& node) {
    node.setIgnoreAnchorPointForPosition(true);
    node.setAnchorPoint({0.5f, 0.5f});
    node.setContentSize(Director::instance().getWinSize());
}

} // namespace

RefPtr<Scene> Scene::create() { return createWithInit<Scene>(); }

bool Scene::init() {
    if (!Node::init()) return false;
    coverDesignResolution(*this);
    return true;
}

RefPtr<Layer> Layer::create() { return createWithInit<Layer>(); }

bool Layer::init() {
    if (!Node::init()) return false;
    coverDesignResolution(*this);
    return true;
}

} // namespace engine
