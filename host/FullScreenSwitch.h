#pragma once
// F11: full screen on and off. Leaving full screen gives the window back
// what it was before: maximised again if it was, else its old frame (also
// where no window manager keeps it). What the window can do is behind
// Window, so the switch is the same for SDL's window and for tests.

#include "host/WindowPlacement.h"

#include <optional>

namespace host {

class FullScreenSwitch {
public:
    class Window {
    public:
        virtual ~Window() = default;
        virtual bool isFullScreen() const = 0;
        virtual bool isMaximised() const = 0;
        virtual ScreenRect frame() const = 0;
        // False (after one log line) when the system refuses.
        virtual bool setFullScreen(bool on) = 0;
        virtual void maximise() = 0;
        virtual void setFrame(const ScreenRect& frame) = 0;
    };

    explicit FullScreenSwitch(Window& window) : window_(window) {}

    void toggle();
    // The frame to keep for the next start while full screen: the one it
    // had before, or nothing when it was maximised (it has no size of its
    // own to come back to) or is not full screen.
    std::optional<ScreenRect> frameToKeep() const;
    bool isFullScreen() const { return before_.has_value(); }

private:
    struct Before {
        ScreenRect frame;
        bool maximised = false;
    };
    Window& window_;
    std::optional<Before> before_;
};

} // namespace host
