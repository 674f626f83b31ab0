#pragma once
// The base of the touchable controls (buttons, panels, texts, images, lists,
// pages). A widget takes a touch that begins inside its content rectangle
// while it is touch-enabled, enabled and shown, and reports the phases to its
// touch callback:
//   began      - the touch came down on it;
//   moved      - it moved (inside or out);
//   ended      - it was lifted while still on the widget;
//   cancelled  - lifted elsewhere, taken over by a scrolling parent, or
//                cancelled by the system.
// A widget inside a list or page view also lets that view see the touch, so
// a drag that starts on a button scrolls the list (and the button's press is
// cancelled).

#include "engine/core/Node.h"
#include "engine/render/Drawable.h"

#include <functional>

namespace engine {

class EventListenerTouchOneByOne;
class ScrollView;
class Touch;

enum class TouchEventType { Began, Moved, Ended, Canceled };

class Widget : public Node, public Drawable {
public:
    using TouchCallback = std::function<void(Widget* sender, TouchEventType type)>;

    Widget();
    ~Widget() override;

    void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }

    // Whether it takes touches at all (the game switches it off on the other
    // buttons while one is held). Off by default for panels, texts and images.
    virtual void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    // A disabled widget takes no touch; it also stops looking bright.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // Not bright: drawn in its disabled look.
    void setBright(bool bright);
    bool isBright() const { return bright_; }
    // Pressed and the finger still on it.
    bool isHighlighted() const { return highlighted_; }
    void setSwallowTouches(bool swallow);

    // The touch point in world space against the content rectangle, and
    // inside every clipping (scrolling) ancestor.
    virtual bool hitTest(Vec2 worldPoint) const;

    // Whether a touch beginning at the world point would come to it now.
    bool wouldTakeTouchAt(Vec2 worldPoint) const;
    // It and all its ancestors are visible.
    bool visibleInTree() const;
    // The nearest list or page view it lies in; null when none.
    ScrollView* scrollingAncestor() const;

    // Whether the keyboard focus stops on it (KeyboardFocus.h): buttons and
    // the touch areas screens route as buttons. The preferred one of a
    // screen takes the focus when the screen comes on top.
    void setKeyboardFocusable(bool focusable) { keyboardFocusable_ = focusable; }
    bool isKeyboardFocusable() const { return keyboardFocusable_; }
    void setPreferredFocus(bool preferred) { preferredFocus_ = preferred; }
    bool isPreferredFocus() const { return preferredFocus_; }

    // A copy with the same properties and copies of its children, for list
    // items made from a model.
    virtual RefPtr<Widget> clone() const;

    Vec2 getTouchBeganPosition() const { return touchBegan_; }

    void onEnter() override;
    void draw(Renderer&, const DrawState&) override {}

    // Tests and scrolling parents drive touches through these.
    virtual bool handleTouchBegan(Touch* touch);
    virtual void handleTouchMoved(Touch* touch);
    virtual void handleTouchEnded(Touch* touch);
    virtual void handleTouchCancelled(Touch* touch);

protected:
    // Look changes of subclasses.
    virtual void onPressedChanged() {}
    virtual void onBrightChanged() {}
    // The new object of clone(); subclasses copy their own fields in
    // copyOwnFields.
    virtual RefPtr<Widget> createCloneInstance() const;
    virtual void copyOwnFields(const Widget&) {}
    void copyProperties(const Widget& from);

    void report(TouchEventType type);

private:
    void setHighlighted(bool highlighted);

    TouchCallback touchCallback_;
    RefPtr<EventListenerTouchOneByOne> listener_;
    bool touchEnabled_ = false;
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool swallowTouches_ = true;
    bool keyboardFocusable_ = false;
    bool preferredFocus_ = false;
    Vec2 touchBegan_;
};

// Copies the node properties the layouts set: transform, look, name, tag.
void copyNodeProperties(const Node& from, Node& to);

} // namespace engine
