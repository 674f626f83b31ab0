/*
 * Makes a node swallow the touches that begin on it while it is shown. One test, visibility plus
 * bounds, serves both the listener's wouldClaimAt query and its touch-began handler, so the two
 * agree.
 */
#include "util/TouchCover.h"

#include "engine/core/Director.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Node.h"
#include "engine/core/Touch.h"

namespace util {
namespace {

bool isShown(const engine::Node& node) {
    // A visible node under a hidden ancestor is not shown, so the whole parent chain is checked.
    for (const engine::Node* at = &node; at != nullptr; at = at->getParent()) {
        if (!at->isVisible()) return false;
    }
    return true;
}

bool covers(const engine::Node& cover, engine::Vec2 worldPoint) {
    // Comparing in the node's own space lets the bounds start at 0,0; the edges count as inside.
    const engine::Vec2 local = cover.convertToNodeSpace(worldPoint);
    const engine::Size size = cover.getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

} // namespace

void takeTouchesOn(engine::Node& cover) {
    const engine::RefPtr<engine::EventListenerTouchOneByOne> listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    engine::Node* node = &cover;
    listener->wouldClaimAt = [node](engine::Vec2 point) { return isShown(*node) && covers(*node, point); };
    // Captures a copy of the test, not the listener, which would otherwise hold a reference to
    // itself.
    listener->onTouchBegan = [wouldClaim = listener->wouldClaimAt](engine::Touch* touch, engine::Event*) {
        return wouldClaim(touch->getLocation());
    };
    // Removed with the node.
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, node);
}

} // namespace util
