/*
 * Sorts SDL events by type and turns them into touches, key presses, holds and wheel turns for the
 * session. Keys and game pads meet in act(), where the session is asked first and the host's own
 * keys come after. Window positions go through designPoint() before the session sees them. Size
 * changes, full screen and quitting are only noted as flags, for the loop to collect after
 * handle(). Presses and holds are remembered between events, so losing the focus has to clear
 * them.
 */
#include "host/WindowEventRouter.h"

#include "host/HostKeys.h"

#include "engine/core/Director.h"

#include <SDL_touch.h>

#include <utility>

namespace host {

// Reading clears the flag, so several size changes between two calls are reported as one.
bool WindowEventRouter::takeResized() {
    const bool resized = resized_;
    resized_ = false;
    return resized;
}

engine::Vec2 WindowEventRouter::designPoint(float pixelX, float pixelY) const {
    return engine::Director::instance().convertToGL({pixelX, pixelY});
}

bool WindowEventRouter::takeFullScreenToggle() {
    const bool toggle = fullScreenToggle_;
    fullScreenToggle_ = false;
    return toggle;
}

// Only the flag is set here; the loop ends once it reads quitRequested().
void WindowEventRouter::close() {
    session_.enterBackground();
    quitRequested_ = true;
}

void WindowEventRouter::key(const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym;
    if (event.type == SDL_KEYDOWN) {
        // What the press means is taken now, with the modifiers held now.
        const auto holding = heldKeys_.pressed(code, hostKeyFor(code, event.keysym.mod), event.timestamp,
                                               event.repeat != 0);
        // One key can be held in the game at a time: while heldKey_ is set, a second key's hold is
        // not offered. If the session declines, heldKey_ stays empty and the release is handled as
        // an ordinary one.
        if (holding && !heldKey_ && session_.holdKey(*holding, true)) heldKey_ = HeldKey{code, *holding};
        return;
    }
    // The filter hears of the release before the hold is checked, so it is also told when the
    // release only ends a hold.
    const auto release = heldKeys_.released(code, hasKeyboardFocus());
    // A hold the game took ends with its key; the release adds nothing.
    if (heldKey_ && heldKey_->code == code) {
        letGoHeldKey();
        return;
    }
    if (release) act(release->meaning);
}

// Does nothing without a hold, and clears heldKey_ before telling the session, so losing and then
// regaining the focus ends a hold once.
void WindowEventRouter::letGoHeldKey() {
    if (!heldKey_) return;
    const HostKey key = heldKey_->meaning;
    heldKey_.reset();
    session_.holdKey(key, false);
}

// The session has first call on the key. Quit and full screen are acted on only when it returns
// false.
void WindowEventRouter::act(HostKey key) {
    if (session_.pressKey(key)) return;
    if (key == HostKey::Quit && quitKeyEnabled_) close();
    if (key == HostKey::FullScreen) fullScreenToggle_ = true;
}

void WindowEventRouter::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: close(); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: key(event.key); break;
    case SDL_WINDOWEVENT: handleWindow(event.window); break;
    case SDL_MOUSEBUTTONDOWN: mouseDown(event.button); break;
    case SDL_MOUSEMOTION:
        // SDL also sends mouse events made from touches, marked SDL_TOUCH_MOUSEID. Let through, a
        // real finger would move finger 0 as well.
        if (mouseDown_ && event.motion.which != SDL_TOUCH_MOUSEID) {
            session_.touchMoved(0, designPoint(event.motion.x * pixelsPerPoint_, event.motion.y * pixelsPerPoint_));
        }
        break;
    case SDL_MOUSEBUTTONUP:
        // A press that went to an ad never set mouseDown_, so its release stops here and the game
        // gets no end without a beginning.
        if (mouseDown_ && event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
            mouseDown_ = false;
            session_.touchEnded(0, designPoint(event.button.x * pixelsPerPoint_, event.button.y * pixelsPerPoint_));
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: finger(event.tfinger); break;
    case SDL_MOUSEWHEEL: wheel(event.wheel); break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION: gamepad(event); break;
    default: break;
    }
}

// [SECTION] Game pads

void WindowEventRouter::gamepad(const SDL_Event& event) {
    // SDL stamps events in milliseconds and padKeys_ is given seconds, on the same clock as
    // tickGamepad(): a stamp of 1500 becomes 1.5.
    constexpr double kMs = 1000.0;
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: pads_.added(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (pads_.removed(event.cdevice.which)) actOnPad(padKeys_.releaseAll());
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        actOnPad(padKeys_.button(static_cast<SDL_GameControllerButton>(event.cbutton.button),
                                 event.type == SDL_CONTROLLERBUTTONDOWN, event.cbutton.timestamp / kMs));
        break;
    case SDL_CONTROLLERAXISMOTION:
        actOnPad(padKeys_.axis(static_cast<SDL_GameControllerAxis>(event.caxis.axis), event.caxis.value,
                               event.caxis.timestamp / kMs));
        break;
    default: break;
    }
}

void WindowEventRouter::tickGamepad(double seconds) { actOnPad(padKeys_.tick(seconds)); }

void WindowEventRouter::actOnPad(const std::vector<GamepadKeys::Action>& actions) {
    using Kind = GamepadKeys::Action::Kind;
    for (const GamepadKeys::Action& action : actions) {
        switch (action.kind) {
        case Kind::Press: act(action.key); break;
        // The session's answer is kept for the LetGo that follows, which either ends the hold or
        // makes a press. The exchange there clears it, so one hold is not ended twice.
        case Kind::Hold: padHoldTaken_ = session_.holdKey(action.key, true); break;
        case Kind::LetGo:
            // A hold the game did not take is a press after all.
            if (std::exchange(padHoldTaken_, false)) session_.holdKey(action.key, false);
            else act(action.key);
            break;
        }
    }
}

// [SECTION] The window

void WindowEventRouter::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE: close(); break;
    // Not HIDDEN: SDL hides and shows the window once while it sets up the
    // renderer, and a real minimise reports MINIMIZED too.
    case SDL_WINDOWEVENT_MINIMIZED:
        minimised_ = true;
        // With the presses forgotten, a release that arrives later matches nothing and is not
        // passed on.
        mouseDown_ = false;
        fingers_.clear();
        session_.enterBackground();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
        minimised_ = false;
        session_.enterForeground();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        focused_ = false;
        heldKeys_.forgetHeldKeys();
        // The key's release may go to another window, so the hold is ended here instead of waiting
        // for it.
        letGoHeldKey();
        actOnPad(padKeys_.releaseAll());
        session_.services().windowUnfocused();
        // A finger or button held while focus goes would never come up.
        mouseDown_ = false;
        fingers_.clear();
        // The session drops its touches together with the router's records; clearing just one side
        // would leave a touch that nothing ends.
        session_.cancelTouches();
        break;
    // Back from the browser a share page went to: the share is done.
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        focused_ = true;
        heldKeys_.forgetHeldKeys(); // what is held now was pressed in another window
        letGoHeldKey();
        session_.services().windowFocused();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: resized_ = true; break;
    default: break;
    }
}

void WindowEventRouter::mouseDown(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID || mouseDown_) return;
    // Mouse events come in window points. At 2 pixels per point a click at (100, 50) is pixel
    // (200, 100), which designPoint() then converts.
    const float x = event.x * pixelsPerPoint_, y = event.y * pixelsPerPoint_;
    AdPlaceholders& ads = session_.services().ads();
    // The interstitial is asked first, then the banner, then the game. A click an ad takes returns
    // before mouseDown_ is set, so the drag and release after it are ignored too.
    if (ads.isInterstitialShowing()) {
        ads.closeInterstitial();
        return;
    }
    const engine::Vec2 point = designPoint(x, y);
    if (const auto banner = ads.bannerArea(engine::Director::instance().getDesignResolutionSize());
        banner && banner->containsPoint(point)) {
        ads.clickBanner();
        return;
    }
    mouseDown_ = true;
    session_.touchBegan(0, point);
}

// Vertical movement wins when both axes moved. With preciseY 0 and preciseX -1, a swipe to the
// left gives 1 notch.
void WindowEventRouter::wheel(const SDL_MouseWheelEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    // A wheel that tilts (or a touch pad's sideways swipe) counts as turning
    // back when it goes left, as a notch away from the user does.
    float notches = event.preciseY != 0 ? event.preciseY : -event.preciseX;
    // A flipped direction means the values arrive already reversed, so a reported -1 is turned
    // back into 1.
    if (event.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
    if (notches == 0) return;
    session_.scrollWheel(designPoint(static_cast<float>(event.mouseX) * pixelsPerPoint_,
                                     static_cast<float>(event.mouseY) * pixelsPerPoint_),
                         notches);
}

// A finger keeps its number while it is down, and a freed number is used again: with 1 and 2 down,
// lifting 1 gives the next finger 1, not 3.
int WindowEventRouter::fingerNumber(SDL_FingerID id) {
    const auto found = fingers_.find(id);
    if (found != fingers_.end()) return found->second;
    // The lowest number no finger down now holds (the mouse is 0).
    const auto taken = [this](int n) {
        for (const auto& [finger, used] : fingers_) {
            if (used == n) return true;
        }
        return false;
    };
    int number = 1;
    while (taken(number)) ++number;
    fingers_[id] = number;
    return number;
}

void WindowEventRouter::finger(const SDL_TouchFingerEvent& event) {
    // Finger positions are fractions of the window, so they are scaled by the pixel size and not
    // by pixelsPerPoint_: 0.5 across 900 pixels is 450.
    const auto point = designPoint(event.x * static_cast<float>(pixelWidth_), event.y * static_cast<float>(pixelHeight_));
    if (event.type == SDL_FINGERDOWN) {
        if (session_.services().ads().isInterstitialShowing()) {
            session_.services().ads().closeInterstitial();
            // This finger gets no number, so its later motion and release find no entry in
            // fingers_ and are dropped.
            return;
        }
        session_.touchBegan(fingerNumber(event.fingerId), point);
        return;
    }
    const auto found = fingers_.find(event.fingerId);
    if (found == fingers_.end()) return;
    if (event.type == SDL_FINGERMOTION) {
        session_.touchMoved(found->second, point);
    } else {
        session_.touchEnded(found->second, point);
        // Erased only after touchEnded has used the number, which is then free for the next
        // finger.
        fingers_.erase(found);
    }
}

} // namespace host
