#pragma once
// The keyboard focus: the button of the screen on top that Enter and Space
// press, moved by Tab, Shift+Tab and the arrows (FocusMoves.h) and shown by
// a ring (FocusRing.h).
//
// The focus goes only to a button a tap could reach now: shown, enabled, on
// screen, and the first to take a touch at its middle, so never one that a
// dialog, a page or another button covers, and never out of the top
// dialog. The entries of a list count while the list itself can be reached,
// scrolled into view or not, and the list glides to the entry the focus
// comes to.
//
// A tap of the mouse or a finger hides the focus; the next focus key shows
// it again (where it was, when that button can still be reached) and goes
// no further. When the focused button can no longer be reached (a dialog
// opened over it, its screen went), the focus goes back to the button it
// came from if that can be reached again (the dialog closed), else to the
// preferred button of what is on top (Widget::setPreferredFocus), else to
// its first in reading order, waiting up to kArrivalFrames for buttons
// that were not there before (a menu sliding in); a switch that shows its other face in the
// same place (on and off) keeps the focus. A focus first shown on a dialog hides again
// when the dialog goes, as it was before.
//
// The left and right arrows turn the topmost sideways view (the diary's
// pages, the rearranging board's list) unless the focus is on an entry of
// it; an arrow with no button its way scrolls the list it points along. On
// a slider (a volume) left and right step it and Enter does nothing.

#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/Widget.h"

#include <vector>

namespace engine {

class Scene;

enum class FocusKey { Next, Previous, Left, Right, Up, Down };

class KeyboardFocus {
public:
    static KeyboardFocus& instance();

    // A focus key; false when it did nothing.
    bool move(FocusKey key);
    // Enter or Space: a tap on the middle of the focused button through the
    // touch input, as a finger's (the same sound, the same rules, one button
    // at a time); false when no button has the focus.
    bool press();
    // A tap of the mouse or a finger: the focus hides until the next focus key.
    void hide();
    // Once a frame, after the scene's: the focus follows the screens as
    // above, and the ring its button.
    void update();

    // The focused button while the focus is shown; null otherwise.
    Widget* focused() const;
    // Drawn over the running scene.
    Node& ring() { return ring_.node(); }
    // Forgets the focus and where it came from (a new scene, a test's end).
    void forget();

    // The finger of press()'s taps (the mouse is finger 0, real fingers 1, 2, ...).
    static constexpr int kKeyFinger = 1000;
    // Half a second at 60 frames: longer than a menu takes to slide in.
    static constexpr int kArrivalFrames = 30;

private:
    KeyboardFocus() = default;
    void followScene();
    void settle();
    void show();
    void focus(Widget* widget);
    void showRing();

    RefPtr<Widget> focused_;
    // The buttons the focus left when their screens were covered, newest
    // last; a hidden one stands for no focus, under a dialog it was first
    // shown on.
    struct CameFrom {
        RefPtr<Widget> button;
        bool hidden = false;
    };
    std::vector<CameFrom> cameFrom_;
    // While the focus waits for a screen on its way: the buttons that were
    // there when it lost its own.
    struct Arrival {
        std::vector<RefPtr<Widget>> before;
        int framesLeft = 0;
    };
    Arrival arrival_;
    bool shown_ = false;
    const Scene* scene_ = nullptr;
    FocusRing ring_;
};

} // namespace engine
