/*
 * Feeds hand-made SDL events to a host::WindowEventRouter and checks what comes out behind it:
 * touches, calls on the application, back presses, play keys and ad messages. The window is 450 x
 * 800 and the design screen 720 x 1280, so positions are scaled by 1.6 and y is turned round to
 * count from the bottom. Results gather in lists, compared whole, so an event too many fails as
 * well. Events carry timestamps of their own, so holds and repeats need no waiting.
 */
#include "host/WindowEventRouter.h"

#include "HostFixture.h"

#include "platform/ADGConnection.h"

#include "engine/core/BackButton.h"
#include "engine/core/PlayKeys.h"

#include <SDL_touch.h>

namespace {

class WindowEventRouterTest : public hosttest::HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        router = std::make_unique<host::WindowEventRouter>(*session);
        router->setPixelSize(450, 800);
    }

    // All but the sub-event stays zero, the new size of a resize included.
    void window(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        router->handle(event);
    }
    // x and y are window points, y growing downwards. Motion and button data are different members
    // of the SDL_Event union, so the one that fits the type has to be filled.
    void mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
            event.motion.which = which;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
            event.button.which = which;
        }
        router->handle(event);
    }
    // Positions are fractions of the window with y downwards: 0.5, 0.5 is design 360,640 and 0, 1
    // the lower left corner, design 0,0.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        router->handle(event);
    }

    // A key pressed at `at` (ms) and, unless `release` is false, let go 80 ms later.
    void key(SDL_Keycode sym, Uint16 modifiers = KMOD_NONE, Uint32 at = 1000, bool release = true) {
        keyEvent(SDL_KEYDOWN, sym, modifiers, at, false);
        if (release) keyEvent(SDL_KEYUP, sym, modifiers, at + 80, false);
    }
    // One event alone, for what key() cannot express: repeats, or a focus change between press and
    // release.
    void keyEvent(Uint32 type, SDL_Keycode sym, Uint16 modifiers, Uint32 at, bool repeat) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = sym;
        event.key.keysym.mod = modifiers;
        event.key.timestamp = at;
        event.key.repeat = repeat ? 1 : 0;
        router->handle(event);
    }

    std::unique_ptr<host::WindowEventRouter> router;
};

// Each entry is the phase, the finger number and the position. Window 0,800 is the lower left
// corner and gives 0,0; 450,0 is the upper right one and gives 720,1280.
TEST_F(WindowEventRouterTest, TheMouseIsFingerZeroInDesignCoordinates) {
    mouse(SDL_MOUSEBUTTONDOWN, 225, 400);
    mouse(SDL_MOUSEMOTION, 0, 800);
    mouse(SDL_MOUSEBUTTONUP, 450, 0);
    mouse(SDL_MOUSEMOTION, 10, 10); // no button held: nothing
    EXPECT_EQ(touches, (std::vector<std::string>{"began 0 360,640", "moved 0 0,0", "ended 0 720,1280"}));
}

// The mouse comes in points, the size is in pixels: 225 x 2 = 450 of 900 pixels is half the width,
// design 360. Without the factor x would be 225 / 900 x 720 = 180.
TEST_F(WindowEventRouterTest, HighDensityWindowsScalePointsToPixels) {
    engine::Director::instance().setFrameSize(900, 1600);
    router->setPixelSize(900, 1600);
    router->setPixelsPerPoint(2.0f);
    mouse(SDL_MOUSEBUTTONDOWN, 225, 400);
    EXPECT_EQ(touches, std::vector<std::string>{"began 0 360,640"});
}

// SDL's ids are arbitrary, so fingers are numbered from 1, as 0 is the mouse. When 77 goes up its
// number 1 is free for 90, while 12 keeps 2.
TEST_F(WindowEventRouterTest, FingersGetTheirOwnNumbersAndMouseEchoesAreIgnored) {
    finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f);
    mouse(SDL_MOUSEBUTTONDOWN, 225, 400, SDL_TOUCH_MOUSEID); // SDL's copy of the finger
    finger(SDL_FINGERDOWN, 12, 0.0f, 1.0f);
    finger(SDL_FINGERMOTION, 77, 1.0f, 0.0f);
    finger(SDL_FINGERUP, 77, 1.0f, 0.0f);
    finger(SDL_FINGERDOWN, 90, 0.5f, 0.5f); // takes the freed number
    finger(SDL_FINGERUP, 5, 0.5f, 0.5f);    // never went down
    EXPECT_EQ(touches, (std::vector<std::string>{"began 1 360,640", "began 2 0,0", "moved 1 720,1280",
                                                 "ended 1 720,1280", "began 1 360,640"}));
}

TEST_F(WindowEventRouterTest, MinimisingAndRestoringAreBackgroundAndForegroundOnce) {
    window(SDL_WINDOWEVENT_SHOWN); // the first showing is no return
    window(SDL_WINDOWEVENT_HIDDEN); // SDL does this while it sets the renderer up
    EXPECT_TRUE(application.calls.empty());
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_HIDDEN);
    EXPECT_TRUE(router->isMinimised());
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_SHOWN);
    EXPECT_FALSE(router->isMinimised());
    EXPECT_EQ(application.calls, (std::vector<std::string>{"background", "foreground"}));
}

TEST_F(WindowEventRouterTest, ClosingGoesToTheBackgroundFirstSoTheGameIsSaved) {
    for (const bool byQuitEvent : {false, true}) {
        SCOPED_TRACE(byQuitEvent);
        application.calls.clear();
        // Puts the session in the foreground, where the first round's close did not leave it, so
        // that both rounds start alike. The calls this makes are cleared, to leave just those of
        // the close.
        session->enterForeground();
        application.calls.clear();
        if (byQuitEvent) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            router->handle(quit);
        } else {
            window(SDL_WINDOWEVENT_CLOSE);
        }
        EXPECT_TRUE(router->quitRequested());
        EXPECT_EQ(application.calls, std::vector<std::string>{"background"});
    }
}

TEST_F(WindowEventRouterTest, KeysGoBackQuitAndToggleFullScreen) {
    int backs = 0;
    const auto screen = engine::BackButton::instance().push([&backs] { return ++backs > 0; });
    key(SDLK_ESCAPE);
    key(SDLK_ESCAPE, KMOD_LSHIFT); // not the back key
    key(SDLK_q);                   // q alone is no key of the game
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(router->quitRequested());

    key(SDLK_F11);
    EXPECT_TRUE(router->takeFullScreenToggle());
    EXPECT_FALSE(router->takeFullScreenToggle());

    key(SDLK_q, KMOD_LCTRL);
    EXPECT_TRUE(router->quitRequested());
    EXPECT_EQ(application.calls, std::vector<std::string>{"background"}) << "saved as by the close button";
    key(SDLK_ESCAPE);
    EXPECT_EQ(backs, 1) << "no back while in the background";
}

// Hold Ctrl+Q (or Escape) in another window, close it so this one gets the
// focus, let go: as SDL reports it, Ctrl comes pressed with the focus and
// the held key arrives as the keyboard's repeats, the first one unmarked.
TEST_F(WindowEventRouterTest, KeysHeldInAnotherProgramDoNothingHere) {
    int backs = 0;
    const auto screen = engine::BackButton::instance().push([&backs] { return ++backs > 0; });
    // The first key-down, at 2740, looks like a fresh press, so a router acting on it at once
    // would quit. What sets it apart is the focus gained just before and the marked repeat only 39
    // ms later.
    for (const SDL_Keycode held : {SDLK_q, SDLK_ESCAPE}) {
        SCOPED_TRACE(SDL_GetKeyName(held));
        const Uint16 modifiers = held == SDLK_q ? KMOD_LCTRL : KMOD_NONE;
        window(SDL_WINDOWEVENT_FOCUS_LOST);
        window(SDL_WINDOWEVENT_FOCUS_GAINED);
        if (held == SDLK_q) keyEvent(SDL_KEYDOWN, SDLK_LCTRL, KMOD_LCTRL, 2700, false);
        keyEvent(SDL_KEYDOWN, held, modifiers, 2740, false);
        for (Uint32 at = 2779; at < 3500; at += 40) keyEvent(SDL_KEYDOWN, held, modifiers, at, true);
        if (held == SDLK_q) keyEvent(SDL_KEYUP, SDLK_LCTRL, KMOD_NONE, 3777, false);
        keyEvent(SDL_KEYUP, held, KMOD_NONE, 3792, false);
    }
    EXPECT_FALSE(router->quitRequested());
    EXPECT_EQ(backs, 0);
    EXPECT_TRUE(application.calls.empty());

    // Pressed here, let go after the focus went: SDL lets the key go first.
    bool focused = true;
    // The key-up at 5300 comes before FOCUS_LOST, so no event has told the router yet that the
    // focus is gone; the query has to. Escape goes back on its release, and this release must not
    // count.
    router->setKeyboardFocusQuery([&focused] { return focused; });
    key(SDLK_ESCAPE, KMOD_NONE, 5000, false);
    focused = false;
    keyEvent(SDL_KEYUP, SDLK_ESCAPE, KMOD_NONE, 5300, false);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_EQ(backs, 0);
}

// The game's play keys, as the screen that plays would get them.
class PlayKeysRouterTest : public WindowEventRouterTest {
protected:
    void SetUp() override {
        WindowEventRouterTest::SetUp();
        engine::PlayKeys::instance().setHandler(this, [this](engine::PlayKey key) {
            played.push_back(key);
            return true;
        });
    }
    void TearDown() override {
        // PlayKeys is a singleton and its handler writes to `played`, so the handler has to go
        // before the fixture does.
        engine::PlayKeys::instance().clearHandler(this);
        WindowEventRouterTest::TearDown();
    }
    std::vector<engine::PlayKey> played;
};

TEST_F(PlayKeysRouterTest, NumberKeysChooseTabsSSweepsAndSpaceTapsOnItsRelease) {
    using engine::PlayKey;
    key(SDLK_1);
    key(SDLK_4);
    key(SDLK_s);
    key(SDLK_s, KMOD_LCTRL);  // not the sweep
    key(SDLK_5);              // no fifth tab
    // Pressed and not yet let go: the press may still become a hold, so the Tap waits for the
    // release at 2080.
    key(SDLK_SPACE, KMOD_NONE, 2000, false);
    EXPECT_EQ(played, (std::vector<PlayKey>{PlayKey::Tab1, PlayKey::Tab4, PlayKey::Sweep})) << "nothing yet on a press";
    keyEvent(SDL_KEYUP, SDLK_SPACE, KMOD_NONE, 2080, false);
    key(SDLK_RETURN);
    EXPECT_EQ(played, (std::vector<PlayKey>{PlayKey::Tab1, PlayKey::Tab4, PlayKey::Sweep, PlayKey::Tap, PlayKey::Tap}));
}

TEST_F(PlayKeysRouterTest, SpaceHeldUntilItRepeatsHoldsTheTapUntilLetGoOrTheFocusGoes) {
    using engine::PlayKey;
    // The repeats start 500 ms after the press. Sixteen of them, from 1500 to 1995, give one
    // HoldTap in all.
    keyEvent(SDL_KEYDOWN, SDLK_SPACE, KMOD_NONE, 1000, false);
    for (Uint32 at = 1500; at < 2000; at += 33) keyEvent(SDL_KEYDOWN, SDLK_SPACE, KMOD_NONE, at, true);
    EXPECT_EQ(played, std::vector<PlayKey>{PlayKey::HoldTap});
    keyEvent(SDL_KEYUP, SDLK_SPACE, KMOD_NONE, 2000, false);
    EXPECT_EQ(played, (std::vector<PlayKey>{PlayKey::HoldTap, PlayKey::ReleaseTap})) << "no tap on top on the release";

    played.clear();
    keyEvent(SDL_KEYDOWN, SDLK_RETURN, KMOD_NONE, 3000, false);
    keyEvent(SDL_KEYDOWN, SDLK_RETURN, KMOD_NONE, 3500, true);
    // The focus goes in the middle of the hold. Together with the late key-up it gives one
    // ReleaseTap and no Tap.
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    keyEvent(SDL_KEYUP, SDLK_RETURN, KMOD_NONE, 3600, false);
    EXPECT_EQ(played, (std::vector<PlayKey>{PlayKey::HoldTap, PlayKey::ReleaseTap}));

    // Held in another program, then the focus: the repeats come at once.
    played.clear();
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    // Here the first repeat follows the press by 33 ms, not 500 ms, and the focus has just come.
    // Neither the repeats nor the release may play anything.
    keyEvent(SDL_KEYDOWN, SDLK_SPACE, KMOD_NONE, 5000, false);
    for (Uint32 at = 5033; at < 6000; at += 33) keyEvent(SDL_KEYDOWN, SDLK_SPACE, KMOD_NONE, at, true);
    keyEvent(SDL_KEYUP, SDLK_SPACE, KMOD_NONE, 6000, false);
    EXPECT_TRUE(played.empty());
}

TEST_F(PlayKeysRouterTest, APadsButtonsPlayAsTheirKeys) {
    using engine::PlayKey;
    const auto button = [this](SDL_GameControllerButton which, bool down, Uint32 at) {
        SDL_Event event{};
        event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        event.cbutton.button = static_cast<Uint8>(which);
        event.cbutton.timestamp = at;
        router->handle(event);
    };
    int backs = 0;
    const auto screen = engine::BackButton::instance().push([&backs] { return ++backs > 0; });
    // A taps when it is let go; the other buttons act on the press, as no release is sent for them
    // here. B goes back and adds nothing to `played`.
    button(SDL_CONTROLLER_BUTTON_A, true, 1000);
    button(SDL_CONTROLLER_BUTTON_A, false, 1100);
    button(SDL_CONTROLLER_BUTTON_START, true, 1200);
    button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true, 1300);
    button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true, 1400);
    button(SDL_CONTROLLER_BUTTON_B, true, 1500);
    EXPECT_EQ(played, (std::vector<PlayKey>{PlayKey::Tap, PlayKey::Tab4, PlayKey::NextTab, PlayKey::PreviousTab}));
    EXPECT_EQ(backs, 1);

    played.clear();
    button(SDL_CONTROLLER_BUTTON_A, true, 2000);
    // SDL sends no repeats for a controller button, so events alone cannot show a hold. This call
    // between press and release turns it into HoldTap.
    router->tickGamepad(2.5);
    button(SDL_CONTROLLER_BUTTON_A, false, 3000);
    EXPECT_EQ(played, (std::vector<PlayKey>{PlayKey::HoldTap, PlayKey::ReleaseTap}));
}

TEST_F(PlayKeysRouterTest, BehindTheBreakCardThePlayKeysDoNothing) {
    // The card is put up by static calls and not owned by the fixture, so the test takes it down
    // itself. EXPECT, unlike ASSERT, lets it get there after a failure.
    ADGConnection::initADGInterstitial("3", 0, 4, 4, [](const std::string&, const std::string&) {});
    key(SDLK_2);
    key(SDLK_s);
    key(SDLK_SPACE);
    EXPECT_TRUE(played.empty());
    ADGConnection::finishADGInterstitial();
}

TEST_F(WindowEventRouterTest, EscapeClosesTheBreakCardBeforeAnyScreen) {
    int backs = 0;
    const auto screen = engine::BackButton::instance().push([&backs] { return ++backs > 0; });
    std::vector<std::string> interstitial;
    ADGConnection::initADGInterstitial("3", 0, 4, 4, [&interstitial](const std::string& m, const std::string&) {
        interstitial.push_back(m);
    });
    // The first Escape is spent on the card, whose message arrives with the next frame; the second
    // one reaches the screen's handler.
    key(SDLK_ESCAPE);
    session->frame(0.0f);
    EXPECT_EQ(interstitial, std::vector<std::string>{"ADGInterstitialClose"});
    EXPECT_EQ(backs, 0);
    key(SDLK_ESCAPE);
    EXPECT_EQ(backs, 1);
    ADGConnection::finishADGInterstitial();
}

// The cancel carries the position of the touch. The button-up that follows finds no touch held and
// adds no "ended".
TEST_F(WindowEventRouterTest, LosingFocusCancelsAHeldTouch) {
    mouse(SDL_MOUSEBUTTONDOWN, 225, 400);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    mouse(SDL_MOUSEBUTTONUP, 225, 400);
    EXPECT_EQ(touches, (std::vector<std::string>{"began 0 360,640", "cancelled 0 360,640"}));
}

TEST_F(WindowEventRouterTest, ClicksOnTheAdPlaceholdersGoToThem) {
    std::vector<std::string> banner, interstitial;
    ADGConnection::initADG("1", "SP", 1, 0, [&banner](const std::string& m, const std::string&) { banner.push_back(m); });
    mouse(SDL_MOUSEBUTTONDOWN, 225, 10); // inside the banner at the top
    mouse(SDL_MOUSEBUTTONUP, 225, 10);
    session->frame(0.0f); // messages reach the game on the main loop's turn
    EXPECT_EQ(banner, std::vector<std::string>{"ADGOpenUrl"});

    ADGConnection::initADGInterstitial("3", 0, 4, 4, [&interstitial](const std::string& m, const std::string&) {
        interstitial.push_back(m);
    });
    mouse(SDL_MOUSEBUTTONDOWN, 225, 400);
    session->frame(0.0f);
    EXPECT_EQ(interstitial, std::vector<std::string>{"ADGInterstitialClose"});
    EXPECT_TRUE(touches.empty()) << "the game hears none of these clicks";

    // With the card gone, the same press at the same place reaches the game as one "began". The
    // banner is still up, but at the top, away from this point.
    mouse(SDL_MOUSEBUTTONDOWN, 225, 400);
    EXPECT_EQ(touches.size(), 1u);
    ADGConnection::finishADG();
    ADGConnection::finishADGInterstitial();
}

TEST_F(WindowEventRouterTest, ResizingIsReportedOnce) {
    window(SDL_WINDOWEVENT_SIZE_CHANGED);
    EXPECT_TRUE(router->takeResized());
    EXPECT_FALSE(router->takeResized());
}

} // namespace
