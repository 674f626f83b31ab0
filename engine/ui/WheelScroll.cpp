/*
 * Finds the scroll view that a wheel notch or an arrow key should move and passes the movement on.
 * Both searches walk the running scene depth first, last child first; the wheel's picks by pointer
 * position, the keys' by scroll direction. Without a scene or a matching view the result is false.
 */
#include "engine/ui/WheelScroll.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/ui/ScrollView.h"

namespace engine {

ScrollView* findScrollViewAt(Node& root, Vec2 worldPoint) {
    // An invisible node hides its whole subtree, so nothing below it is searched.
    if (!root.isVisible()) return nullptr;
    // Children drawn later lie on top, and a view inside a view is nearer
    // the pointer than its parent.
    const auto& children = root.getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (ScrollView* found = findScrollViewAt(**child, worldPoint)) return found;
    }
    // The node itself is tested only after its children have found nothing, which lets an inner
    // view win over the one around it.
    auto* view = dynamic_cast<ScrollView*>(&root);
    if (view && view->isTouchEnabled() && view->isEnabled() && view->hitTest(worldPoint)) return view;
    return nullptr;
}

ScrollView* findViewAlong(Node& root, ScrollDirection direction) {
    if (!root.isVisible()) return nullptr;
    const auto& children = root.getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (ScrollView* found = findViewAlong(**child, direction)) return found;
    }
    auto* view = dynamic_cast<ScrollView*>(&root);
    if (view && view->isTouchEnabled() && view->isEnabled() && view->getDirection() == direction) {
        return view;
    }
    return nullptr;
}

bool scrollSideways(int steps) {
    Scene* scene = Director::instance().getRunningScene();
    ScrollView* view = scene ? findSidewaysView(*scene) : nullptr;
    return view && view->scrollBySteps(steps);
}

bool scrollWheelAt(Vec2 worldPoint, float notches) {
    Scene* scene = Director::instance().getRunningScene();
    ScrollView* view = scene ? findScrollViewAt(*scene, worldPoint) : nullptr;
    // Also false when the view refuses, as the base view does during a drag.
    return view && view->scrollByWheel(notches);
}

} // namespace engine
