/*
 * Gives a node touch handling, pressed and bright states, and cloning. On entering the scene a
 * widget registers a listener whose callbacks lead to the handleTouch methods. These update the
 * highlight, pass the touch to the nearest scroll view above, and report to the widget's own
 * callback. The highlight also carries meaning: whether it is still on when the finger lifts
 * decides between Ended and Canceled.
 */
#include "engine/ui/Widget.h"

#include "engine/core/Director.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/ui/ScrollView.h"

namespace engine {

void copyNodeProperties(const Node& from, Node& to) {
    to.setName(from.getName());
    to.setTag(from.getTag());
    to.setPosition(from.getPosition());
    to.setAnchorPoint(from.getAnchorPoint());
    to.setIgnoreAnchorPointForPosition(from.isIgnoreAnchorPointForPosition());
    to.setContentSize(from.getContentSize());
    to.setScale(from.getScaleX(), from.getScaleY());
    to.setRotation(from.getRotation());
    to.setVisible(from.isVisible());
    to.setOpacity(from.getOpacity());
    to.setColor(from.getColor());
    to.setCascadeOpacityEnabled(from.isCascadeOpacityEnabled());
    to.setCascadeColorEnabled(from.isCascadeColorEnabled());
    to.setLocalZOrder(from.getLocalZOrder());
}

Widget::Widget() { setCascadeOpacityEnabled(true); }

Widget::~Widget() {
    // The listener's callbacks hold a plain pointer to this widget, so it must not stay registered
    // after the widget is gone.
    if (listener_ && listener_->isRegistered()) {
        Director::instance().getEventDispatcher().removeEventListener(listener_.get());
    }
}

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    // A press under way is dropped, so lifting the finger then reports Canceled unless a later
    // move highlights the widget again. setBright follows, overriding any brightness set
    // separately before.
    if (!enabled) setHighlighted(false);
    setBright(enabled);
}

void Widget::setBright(bool bright) {
    if (bright_ == bright) return;
    bright_ = bright;
    onBrightChanged();
}

void Widget::setSwallowTouches(bool swallow) {
    swallowTouches_ = swallow;
    // A listener already made is updated at once; otherwise onEnter applies the stored value.
    if (listener_) listener_->setSwallowTouches(swallow);
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    onPressedChanged();
}

void Widget::onEnter() {
    Node::onEnter();
    // A listener still registered is kept, since a second one would deliver each touch twice.
    if (listener_ && listener_->isRegistered()) return;
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(swallowTouches_);
    listener_->onTouchBegan = [this](Touch* t, Event*) { return handleTouchBegan(t); };
    listener_->onTouchMoved = [this](Touch* t, Event*) { handleTouchMoved(t); };
    listener_->onTouchEnded = [this](Touch* t, Event*) { handleTouchEnded(t); };
    listener_->onTouchCancelled = [this](Touch* t, Event*) { handleTouchCancelled(t); };
    listener_->wouldClaimAt = [this](Vec2 point) { return wouldTakeTouchAt(point); };
    Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener_, this);
}

bool Widget::visibleInTree() const {
    for (const Node* n = this; n != nullptr; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

bool Widget::hitTest(Vec2 worldPoint) const {
    const Size size = getContentSize();
    if (!Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(worldPoint))) return false;
    // Being inside the widget's own box isn't enough: each clipping ancestor must show the point
    // too, tested in that ancestor's own coordinates. A button scrolled out of its list therefore
    // can't be pressed.
    for (const Node* n = getParent(); n != nullptr; n = n->getParent()) {
        const auto* drawable = dynamic_cast<const Drawable*>(n);
        if (drawable != nullptr && drawable->clipsChildren() &&
            !drawable->clipRect().containsPoint(n->convertToNodeSpace(worldPoint))) {
            return false;
        }
    }
    return true;
}

ScrollView* Widget::scrollingAncestor() const {
    for (Node* n = getParent(); n != nullptr; n = n->getParent()) {
        if (auto* view = dynamic_cast<ScrollView*>(n)) return view;
    }
    return nullptr;
}

void Widget::report(TouchEventType type) {
    if (touchCallback_) touchCallback_(this, type);
}

bool Widget::wouldTakeTouchAt(Vec2 worldPoint) const {
    // Read afresh for each touch, so enabling, hiding or moving a widget takes effect without
    // registering the listener again.
    return touchEnabled_ && enabled_ && visibleInTree() && hitTest(worldPoint);
}

bool Widget::handleTouchBegan(Touch* touch) {
    // Returning false leaves the touch unclaimed, and nothing has been changed or reported yet.
    if (!wouldTakeTouchAt(touch->getLocation())) return false;
    RefPtr<Widget> hold = retained(this);  // the callback may remove the widget
    touchBegan_ = touch->getLocation();
    setHighlighted(true);
    report(TouchEventType::Began);
    if (ScrollView* view = scrollingAncestor()) view->interceptTouch(TouchEventType::Began, this, touch);
    return true;
}

void Widget::handleTouchMoved(Touch* touch) {
    RefPtr<Widget> hold = retained(this);
    ScrollView* view = scrollingAncestor();
    // The view hears the move before isDragging is read, so the very move that starts a drag also
    // takes the highlight off.
    if (view != nullptr) view->interceptTouch(TouchEventType::Moved, this, touch);
    const bool takenByView = view != nullptr && view->isDragging();
    // Sliding off the widget ends the highlight and sliding back restores it, unless the view has
    // taken the touch over.
    setHighlighted(!takenByView && hitTest(touch->getLocation()));
    report(TouchEventType::Moved);
}

void Widget::handleTouchEnded(Touch* touch) {
    RefPtr<Widget> hold = retained(this);
    // Read before it is cleared below. When a list has been dragged by one of its buttons, the
    // highlight is already off, so the button reports Canceled and isn't clicked.
    const bool onWidget = highlighted_;
    setHighlighted(false);
    if (ScrollView* view = scrollingAncestor()) view->interceptTouch(TouchEventType::Ended, this, touch);
    report(onWidget ? TouchEventType::Ended : TouchEventType::Canceled);
}

void Widget::handleTouchCancelled(Touch* touch) {
    RefPtr<Widget> hold = retained(this);
    setHighlighted(false);
    if (ScrollView* view = scrollingAncestor()) view->interceptTouch(TouchEventType::Canceled, this, touch);
    report(TouchEventType::Canceled);
}

RefPtr<Widget> Widget::createCloneInstance() const { return makeRef<Widget>(); }

void Widget::copyProperties(const Widget& from) {
    copyNodeProperties(from, *this);
    // The clone shares the callback's behaviour, but report passes the clone itself as sender.
    touchCallback_ = from.touchCallback_;
    touchEnabled_ = from.touchEnabled_;
    // The fields are written directly, so setEnabled and setBright don't run and onBrightChanged
    // isn't called from here.
    enabled_ = from.enabled_;
    bright_ = from.bright_;
    swallowTouches_ = from.swallowTouches_;
    keyboardFocusable_ = from.keyboardFocusable_;
    preferredFocus_ = from.preferredFocus_;
    // Comes last, so a subclass copying its own fields finds the shared ones already in place.
    copyOwnFields(from);
}

RefPtr<Widget> Widget::clone() const {
    RefPtr<Widget> copy = createCloneInstance();
    copy->copyProperties(*this);
    for (const auto& child : getChildren()) {
        // Only children that are widgets are cloned, each with its own subtree; other nodes, such
        // as plain sprites, are left out.
        if (const auto* widget = dynamic_cast<const Widget*>(child.get())) copy->addChild(widget->clone());
    }
    return copy;
}

} // namespace engine
