/*
 * Drives one run of the game for whichever host owns the session. A frame updates the desktop
 * services, runs work handed over by other threads, then ticks the engine and counts towards the
 * next autosave. Input goes on to the engine's shared objects, keys and wheel mostly by way of
 * takesScrolls, which drops them in the background or behind an interstitial. inBackground_ also
 * makes the lifecycle calls one-shot and holds back autosaves.
 */
#include "host/HostSession.h"

#include "platform/MainThreadHandoff.h"

#include "engine/base/Log.h"
#include "engine/core/BackButton.h"
#include "engine/core/Director.h"
#include "engine/core/PlayKeys.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/WheelScroll.h"

namespace host {
namespace {

engine::TouchInput& touches() { return engine::Director::instance().getTouchInput(); }
engine::KeyboardFocus& keyboardFocus() { return engine::KeyboardFocus::instance(); }

} // namespace

HostSession::HostSession(engine::Application& application, DesktopServices& services)
    : application_(application), services_(services) {
    // The runner holds this session's address, so the destructor has to take it back before queue_
    // is gone.
    MainThreadHandoff::setRunner([this](MainThreadHandoff::Task task) { queue_.post(std::move(task)); });
}

HostSession::~HostSession() { MainThreadHandoff::setRunner(nullptr); }

bool HostSession::launch() {
    // The game takes its orientation from the frame once, at launch, as a
    // phone held upright would give it: a landscape window launches it
    // upright too, and the upright picture is letterboxed in the window.
    auto& director = engine::Director::instance();
    const engine::Size frame = director.getFrameSize();
    // A 1280x720 frame is set as 720x1280 for the launch and put back afterwards. A height of 0 is
    // not swapped, since that would hand the game a width of 0.
    const bool landscape = frame.width > frame.height && frame.height > 0;
    if (landscape) director.setFrameSize(frame.height, frame.width);
    application_.initContextAttributes();
    const bool launched = application_.applicationDidFinishLaunching();
    // Comes before the result is looked at, so a failed launch gets the real frame size back too.
    if (landscape) director.setFrameSize(frame.width, frame.height);
    if (!launched) engine::logError("the game did not launch");
    return launched;
}

void HostSession::frame(float dt) {
    services_.update(dt);
    // Handed-over work runs ahead of the tick, so the engine's frame already sees its effects.
    queue_.runPending();
    if (!application_.isAnimating()) return;
    engine::Director::instance().tick(dt);
    keyboardFocus().update();
    // The flag is tested first, so time in the background is not added to the play time.
    if (!inBackground_ && autosave_.addPlayTime(dt)) {
        if (beforeSave_) beforeSave_();
        application_.applicationWillAutosave();
    }
}

void HostSession::enterBackground() {
    if (inBackground_) return;
    inBackground_ = true;
    cancelTouches();
    if (beforeSave_) beforeSave_();
    application_.applicationDidEnterBackground();
    autosave_.restart();
}

void HostSession::enterForeground() {
    if (!inBackground_) return;
    inBackground_ = false;
    autosave_.resume();
    application_.applicationWillEnterForeground();
}

// The order matters: nothing is closed in the background, a showing interstitial takes the press
// for itself, and only then do the screens get it. One press therefore never closes both the card
// and a screen.
bool HostSession::pressBack() {
    if (inBackground_) return false;
    if (services_.ads().isInterstitialShowing()) {
        services_.ads().closeInterstitial();
        return true;
    }
    return engine::BackButton::instance().press();
}

// Nothing scrolls behind the break card or while the game is away.
bool HostSession::takesScrolls() const { return !inBackground_ && !services_.ads().isInterstitialShowing(); }

bool HostSession::pressKey(HostKey key) {
    switch (key) {
    case HostKey::Back: pressBack(); return true;
    case HostKey::Left: moveFocus(engine::FocusKey::Left); return true;
    case HostKey::Right: moveFocus(engine::FocusKey::Right); return true;
    case HostKey::Up: moveFocus(engine::FocusKey::Up); return true;
    case HostKey::Down: moveFocus(engine::FocusKey::Down); return true;
    case HostKey::Tab: moveFocus(engine::FocusKey::Next); return true;
    case HostKey::ShiftTab: moveFocus(engine::FocusKey::Previous); return true;
    case HostKey::Enter:
    case HostKey::Space:
        // The focused button is tried first, and only when press() returns false does the key
        // become a tap. The key counts as taken even when takesScrolls holds both back.
        if (takesScrolls() && !keyboardFocus().press()) pressWithNothingFocused();
        return true;
    case HostKey::Number1: return playKey(engine::PlayKey::Tab1);
    case HostKey::Number2: return playKey(engine::PlayKey::Tab2);
    case HostKey::Number3: return playKey(engine::PlayKey::Tab3);
    case HostKey::Number4: return playKey(engine::PlayKey::Tab4);
    case HostKey::PreviousTab: return playKey(engine::PlayKey::PreviousTab);
    case HostKey::NextTab: return playKey(engine::PlayKey::NextTab);
    case HostKey::Sweep: return playKey(engine::PlayKey::Sweep);
    case HostKey::Quit:
    case HostKey::FullScreen: return false;
    }
    return false;
}

void HostSession::moveFocus(engine::FocusKey key) {
    if (takesScrolls()) keyboardFocus().move(key);
}

// On the home screen: a tap on the cat.
void HostSession::pressWithNothingFocused() { engine::PlayKeys::instance().press(engine::PlayKey::Tap); }

bool HostSession::playKey(engine::PlayKey key) {
    if (takesScrolls()) engine::PlayKeys::instance().press(key);
    return true;
}

// A held key presses the focused button once, on its release, as before.
bool HostSession::holdKey(HostKey key, bool held) {
    if (key != HostKey::Enter && key != HostKey::Space) return false;
    // A release skips the takesScrolls check, so a hold begun before the game went away or a card
    // appeared can still be let go.
    if (!held) return engine::PlayKeys::instance().press(engine::PlayKey::ReleaseTap);
    // With a button focused the hold is refused, which leaves the key to that button.
    return takesScrolls() && keyboardFocus().focused() == nullptr &&
           engine::PlayKeys::instance().press(engine::PlayKey::HoldTap);
}

void HostSession::scrollWheel(engine::Vec2 location, float notches) {
    if (takesScrolls()) engine::scrollWheelAt(location, notches);
}

// As on a desktop, a tap puts the keyboard's focus away.
void HostSession::touchBegan(int id, engine::Vec2 location) {
    keyboardFocus().hide();
    touches().touchesBegan({{id, location}});
}
void HostSession::touchMoved(int id, engine::Vec2 location) { touches().touchesMoved({{id, location}}); }
void HostSession::touchEnded(int id, engine::Vec2 location) { touches().touchesEnded({{id, location}}); }
void HostSession::cancelTouches() { touches().cancelAll(); }

} // namespace host
