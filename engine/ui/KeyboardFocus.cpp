#include "engine/ui/KeyboardFocus.h"

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scene.h"
#include "engine/core/TouchInput.h"
#include "engine/ui/FocusMoves.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/WheelScroll.h"

#include <algorithm>
#include <map>
#include <optional>

namespace engine {
namespace {

// [SECTION] What a tap could reach

Rect worldBox(const Node& node) {
    const Size size = node.getContentSize();
    return node.nodeToWorldTransform().apply(Rect(0, 0, size.width, size.height));
}

Vec2 middle(const Rect& box) { return {box.getMidX(), box.getMidY()}; }

bool isWithin(const Node* node, const Node& ancestor) {
    for (; node != nullptr; node = node->getParent()) {
        if (node == &ancestor) return true;
    }
    return false;
}

bool isShownInTree(const Widget& widget) { return widget.visibleInTree() && widget.getDisplayedOpacity() > 0; }

struct Reachable {
    Widget* widget = nullptr;
    Rect box;
    ScrollView* list = nullptr;  // the list (or page view) it is an entry of
    bool inView = true;          // false: an entry scrolled out of its list's view
};

// Asks the event dispatcher what a tap would reach, once for each place.
class TapReach {
public:
    TapReach() : dispatcher_(Director::instance().getEventDispatcher()) {
        screen_ = Rect({0, 0}, Director::instance().getDesignResolutionSize());
    }

    std::optional<Reachable> reach(Widget& widget) {
        if (!mayTakeFocus(widget)) return std::nullopt;
        Reachable found{&widget, worldBox(widget), widget.scrollingAncestor(), true};
        const Vec2 centre = middle(found.box);
        if (screen_.containsPoint(centre) && firstTakers(centre, widget)) return found;
        // Out of its list's view, the entry counts while the list can be
        // reached (a page view's other pages are turned to by the arrows).
        if (found.list == nullptr || dynamic_cast<PageView*>(found.list) != nullptr) return std::nullopt;
        if (found.list->clipRect().containsPoint(found.list->convertToNodeSpace(centre))) return std::nullopt;
        if (!reachesList(*found.list)) return std::nullopt;
        found.inView = false;
        return found;
    }

    // A button a tap on its middle would reach but for what lies over it.
    bool isCovered(Widget& widget) {
        if (!mayTakeFocus(widget)) return false;
        const Vec2 centre = middle(worldBox(widget));
        return screen_.containsPoint(centre) && widget.wouldTakeTouchAt(centre) && !firstTakers(centre, widget);
    }

    // Whether a tap on the middle of the view comes to it or to something in it.
    bool reachesList(ScrollView& view) {
        const auto known = lists_.find(&view);
        if (known != lists_.end()) return known->second;
        bool reached = false;
        const Vec2 centre = middle(worldBox(view));
        if (isShownInTree(view) && screen_.containsPoint(centre)) {
            for (Node* taker : dispatcher_.touchTakersAt(centre)) reached = reached || isWithin(taker, view);
        }
        lists_.emplace(&view, reached);
        return reached;
    }

    // The buttons below `node` that can be reached, and (when asked for)
    // the covered ones, in drawing order.
    void collect(Node& node, std::vector<Reachable>& out, std::vector<Widget*>* covered = nullptr) {
        if (!node.isVisible() || node.getDisplayedOpacity() == 0) return;
        if (auto* widget = dynamic_cast<Widget*>(&node); widget != nullptr && widget->isKeyboardFocusable()) {
            if (auto found = reach(*widget)) {
                out.push_back(*found);
            } else if (covered != nullptr && isCovered(*widget)) {
                covered->push_back(widget);
            }
        }
        for (const RefPtr<Node>& child : node.getChildren()) collect(*child, out, covered);
    }

private:
    static bool mayTakeFocus(const Widget& widget) {
        return widget.isKeyboardFocusable() && widget.isTouchEnabled() && widget.isEnabled() && widget.isRunning() &&
               isShownInTree(widget);
    }

    bool firstTakers(Vec2 point, const Widget& widget) const {
        const std::vector<Node*> takers = dispatcher_.touchTakersAt(point);
        return std::find(takers.begin(), takers.end(), &widget) != takers.end();
    }

    EventDispatcher& dispatcher_;
    Rect screen_;
    std::map<const ScrollView*, bool> lists_;
};

std::vector<Reachable> reachableButtons(std::vector<Widget*>* covered = nullptr) {
    std::vector<Reachable> found;
    if (Scene* scene = Director::instance().getRunningScene()) TapReach().collect(*scene, found, covered);
    return found;
}

std::vector<FocusSpot> spotsOf(const std::vector<Reachable>& buttons) {
    std::vector<FocusSpot> spots;
    spots.reserve(buttons.size());
    for (const Reachable& button : buttons) {
        if (!button.list) {
            spots.push_back({button.box, middle(button.box)});
            continue;
        }
        const Rect list = worldBox(*button.list);
        spots.push_back({button.box, {list.getMinX(), list.getMaxY()}});
    }
    return spots;
}

std::optional<std::size_t> indexOf(const std::vector<Reachable>& buttons, const Widget* widget) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i].widget == widget) return i;
    }
    return std::nullopt;
}

// The screen's preferred button, else its first in reading order (one in
// view before one scrolled away).
Widget* preferredOf(const std::vector<Reachable>& buttons) {
    const std::vector<std::size_t> order = focusReadingOrder(spotsOf(buttons));
    for (const auto wanted : {+[](const Reachable& b) { return b.widget->isPreferredFocus(); },
                              +[](const Reachable& b) { return b.inView; }, +[](const Reachable&) { return true; }}) {
        for (const std::size_t i : order) {
            if (wanted(buttons[i])) return buttons[i].widget;
        }
    }
    return nullptr;
}

// The button that stands where `box` stood, covering at least half of it
// and it at least half of the button.
Widget* twinOf(const std::vector<Reachable>& buttons, const Rect& box) {
    const auto area = [](const Rect& r) { return r.size.width * r.size.height; };
    for (const Reachable& button : buttons) {
        const float overlapWidth = std::min(box.getMaxX(), button.box.getMaxX()) - std::max(box.getMinX(), button.box.getMinX());
        const float overlapHeight = std::min(box.getMaxY(), button.box.getMaxY()) - std::max(box.getMinY(), button.box.getMinY());
        if (overlapWidth <= 0 || overlapHeight <= 0) continue;
        const float overlap = overlapWidth * overlapHeight;
        if (2 * overlap >= area(box) && 2 * overlap >= area(button.box)) return button.widget;
    }
    return nullptr;
}

// The box the ring goes round: the button's, and what of it stands out (a
// slider's knob at the end of its track).
Rect drawnBox(const Node& node) {
    Rect box = worldBox(node);
    for (const RefPtr<Node>& child : node.getChildren()) {
        if (!child->isVisible()) continue;
        const Rect part = worldBox(*child);
        const float left = std::min(box.getMinX(), part.getMinX()), bottom = std::min(box.getMinY(), part.getMinY());
        box = Rect(left, bottom, std::max(box.getMaxX(), part.getMaxX()) - left,
                   std::max(box.getMaxY(), part.getMaxY()) - bottom);
    }
    return box;
}

// [SECTION] Lists and pages

// The topmost view along the axis that a tap could reach.
ScrollView* reachableView(ScrollDirection direction) {
    Scene* scene = Director::instance().getRunningScene();
    ScrollView* view = scene ? findViewAlong(*scene, direction) : nullptr;
    return view && TapReach().reachesList(*view) ? view : nullptr;
}

ScrollDirection axisOf(FocusKey key) {
    return key == FocusKey::Left || key == FocusKey::Right ? ScrollDirection::Horizontal : ScrollDirection::Vertical;
}

int stepsOf(FocusKey key) { return key == FocusKey::Left || key == FocusKey::Up ? -1 : 1; }

FocusDirection directionOf(FocusKey key) {
    switch (key) {
    case FocusKey::Left: return FocusDirection::Left;
    case FocusKey::Right: return FocusDirection::Right;
    case FocusKey::Up: return FocusDirection::Up;
    default: return FocusDirection::Down;
    }
}

bool scrollAlong(FocusKey key) {
    if (key == FocusKey::Next || key == FocusKey::Previous) return false;
    ScrollView* view = reachableView(axisOf(key));
    return view && view->scrollBySteps(stepsOf(key));
}

void bringIntoView(const Widget& widget, float seconds) {
    if (ScrollView* list = widget.scrollingAncestor()) list->scrollToShow(worldBox(widget), seconds);
}

} // namespace

// [SECTION] The focus

KeyboardFocus& KeyboardFocus::instance() {
    static KeyboardFocus focus;
    return focus;
}

Widget* KeyboardFocus::focused() const { return shown_ ? focused_.get() : nullptr; }

void KeyboardFocus::forget() {
    focused_ = nullptr;
    cameFrom_.clear();
    arrival_ = {};
    shown_ = false;
    ring_.hide();
}

void KeyboardFocus::hide() {
    shown_ = false;
    ring_.hide();
}

void KeyboardFocus::followScene() {
    const Scene* scene = Director::instance().getRunningScene();
    if (scene == scene_) return;
    forget();
    scene_ = scene;
}

void KeyboardFocus::settle() {
    if (focused_ && TapReach().reach(*focused_)) return;
    std::erase_if(cameFrom_, [](const CameFrom& entry) { return !entry.button->isRunning(); });
    const std::vector<Reachable> buttons = reachableButtons();
    for (std::size_t i = cameFrom_.size(); i-- > 0;) {
        if (!indexOf(buttons, cameFrom_[i].button.get())) continue;
        const bool back = !cameFrom_[i].hidden;
        focused_ = back ? cameFrom_[i].button : nullptr;
        cameFrom_.resize(i);
        arrival_ = {};
        if (!back) hide();
        return;
    }
    if (focused_) {
        // Covered, what covers it is there already (a dialog).
        const bool covered = TapReach().isCovered(*focused_);
        // A switch shows its other face in the same place (on and off): the
        // focus stays on the switch.
        if (Widget* twin = covered ? nullptr : twinOf(buttons, worldBox(*focused_))) {
            focused_ = retained(twin);
            return;
        }
        if (focused_->isRunning()) cameFrom_.push_back({focused_, false});
        focused_ = nullptr;
        if (!covered) {
            // Gone, what comes instead may still be on its way (a menu
            // slides in): the focus waits for buttons that were not there.
            arrival_.before.clear();
            for (const Reachable& button : buttons) arrival_.before.push_back(retained(button.widget));
            arrival_.framesLeft = kArrivalFrames;
        }
    }
    if (arrival_.framesLeft > 0) {
        std::vector<Reachable> arrived;
        for (const Reachable& button : buttons) {
            const auto& before = arrival_.before;
            const bool old = std::any_of(before.begin(), before.end(),
                                         [&](const RefPtr<Widget>& widget) { return widget.get() == button.widget; });
            if (!old) arrived.push_back(button);
        }
        if (arrived.empty()) return;
        focused_ = retained(preferredOf(arrived));
        arrival_ = {};
        return;
    }
    focused_ = retained(preferredOf(buttons));
}

void KeyboardFocus::show() {
    shown_ = true;
    settle();
    if (!focused_ || !cameFrom_.empty()) return;
    // Shown first on a dialog: when it goes, so does the focus (as it was
    // before), which the topmost button the dialog covers will tell.
    std::vector<Widget*> covered;
    reachableButtons(&covered);
    if (!covered.empty()) cameFrom_.push_back({retained(covered.back()), true});
}

void KeyboardFocus::focus(Widget* widget) {
    focused_ = retained(widget);
    bringIntoView(*widget, ScrollView::kWheelGlideSeconds);
}

void KeyboardFocus::showRing() {
    if (shown_ && focused_) {
        ring_.showAround(drawnBox(*focused_));
    } else {
        ring_.hide();
    }
}

void KeyboardFocus::update() {
    followScene();
    if (arrival_.framesLeft > 0 && --arrival_.framesLeft == 0) arrival_ = {};
    if (shown_) settle();
    showRing();
}

bool KeyboardFocus::move(FocusKey key) {
    followScene();
    const bool sideways = key == FocusKey::Left || key == FocusKey::Right;
    ScrollView* pages = sideways ? reachableView(ScrollDirection::Horizontal) : nullptr;
    // Left and right turn the pages or move the board's list, unless the
    // focus is on an entry of it.
    if (pages && !(shown_ && focused_ && isWithin(focused_.get(), *pages) && TapReach().reach(*focused_))) {
        return pages->scrollBySteps(stepsOf(key));
    }
    const bool wasShown = shown_;
    arrival_ = {};  // a key does not wait for what may come
    show();
    if (!focused_) {
        showRing();
        return scrollAlong(key);
    }
    if (!wasShown) {
        bringIntoView(*focused_, ScrollView::kWheelGlideSeconds);
        showRing();
        return true;
    }
    if (auto* slider = dynamic_cast<Slider*>(focused_.get()); slider && sideways) {
        slider->stepByKey(stepsOf(key));
        return true;
    }
    const std::vector<Reachable> buttons = reachableButtons();
    const std::vector<FocusSpot> spots = spotsOf(buttons);
    const std::optional<std::size_t> from = indexOf(buttons, focused_.get());
    std::optional<std::size_t> to;
    if (key == FocusKey::Next || key == FocusKey::Previous) {
        to = nextInReadingOrder(spots, from, key == FocusKey::Previous);
    } else if (from) {
        to = nearestToward(spots, *from, directionOf(key));
    }
    if (!to) return scrollAlong(key);
    focus(buttons[*to].widget);
    showRing();
    return true;
}

bool KeyboardFocus::press() {
    followScene();
    if (!shown_) return false;
    const Widget* shownOn = focused_.get();
    settle();
    if (!focused_) return false;
    // The focus moved since the ring was last drawn (a dialog came): the
    // key shows where it is now, and presses nothing unseen.
    if (focused_.get() != shownOn) {
        showRing();
        return true;
    }
    // A tap on a slider would jump it to its middle; it takes the arrows.
    if (dynamic_cast<Slider*>(focused_.get())) return true;
    const RefPtr<Widget> button = focused_;  // the tap may close its screen
    bringIntoView(*button, 0);
    const Vec2 centre = middle(worldBox(*button));
    TouchInput& touches = Director::instance().getTouchInput();
    touches.touchesBegan({{kKeyFinger, centre}});
    touches.touchesEnded({{kKeyFinger, centre}});
    return true;
}

} // namespace engine
