// Keys held down in another program do not act once the window has the
// focus: only a press seen here, released here, does.

#include "host/HeldKeyFilter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using host::HeldKeyFilter;
using host::HostKey;

// Up and UpWithoutFocus both end in released() and differ only in the flag passed to it. A
// FocusChange names no key, so key stays SDLK_UNKNOWN and at stays 0.
struct KeyEvent {
    enum Kind { Down, Repeat, Up, UpWithoutFocus, FocusChange } kind;
    SDL_Keycode key = SDLK_UNKNOWN;
    Uint32 at = 0; // ms
};

// acted lists the meanings in the order their releases acted. An empty list says that no event of
// the case may act.
struct Case {
    const char* name;
    std::vector<KeyEvent> events;
    std::vector<HostKey> acted;
};

// Ignores modifiers, since the events carry none: Q alone already means Quit. Keys without a
// meaning, such as Ctrl, give nullopt and are still passed to the filter, as a real key would be.
std::optional<HostKey> meaningOf(SDL_Keycode key) {
    if (key == SDLK_ESCAPE) return HostKey::Back;
    if (key == SDLK_q) return HostKey::Quit; // as with Ctrl held
    if (key == SDLK_SPACE) return HostKey::Space;
    return std::nullopt;
}

// Each case replays its events in order and collects what the releases yield. Besides the
// FocusChange, a key held elsewhere differs from one held here in the gap before its first repeat:
// Q goes from 2740 to 2779, 39 ms, in the first Ctrl+Q case, but from 50 to 710, 660 ms, in the
// second.
TEST(HeldKeyFilterTest, OnlyAKeyPressedAndReleasedWhileFocusedActs) {
    using K = KeyEvent;
    const std::vector<Case> cases = {
        {"a tap of Escape acts on its release", {{K::Down, SDLK_ESCAPE, 100}, {K::Up, SDLK_ESCAPE, 180}}, {HostKey::Back}},
        // As SDL reports Ctrl+Q held in another window until this one has the
        // focus: Ctrl is pressed with the focus, Q's repeats follow 40 ms apart.
        {"Ctrl+Q held in another program, then the focus",
         {{K::FocusChange}, {K::Down, SDLK_LCTRL, 2700}, {K::Down, SDLK_q, 2740}, {K::Repeat, SDLK_q, 2779},
          {K::Repeat, SDLK_q, 2824}, {K::Up, SDLK_LCTRL, 3777}, {K::Up, SDLK_q, 3792}},
         {}},
        {"Escape held elsewhere, the focus came before the keyboard repeated it",
         {{K::FocusChange}, {K::Down, SDLK_ESCAPE, 600}, {K::Repeat, SDLK_ESCAPE, 640}, {K::Up, SDLK_ESCAPE, 700}},
         {}},
        {"Ctrl+Q held here until the keyboard repeats it",
         {{K::Down, SDLK_LCTRL, 0}, {K::Down, SDLK_q, 50}, {K::Repeat, SDLK_q, 710}, {K::Repeat, SDLK_q, 750},
          {K::Up, SDLK_q, 800}},
         {HostKey::Quit}},
        {"Escape pressed here, let go after the focus went",
         {{K::Down, SDLK_ESCAPE, 100}, {K::UpWithoutFocus, SDLK_ESCAPE, 300}},
         {}},
        {"Escape pressed, the focus went and came back, then let go",
         {{K::Down, SDLK_ESCAPE, 100}, {K::FocusChange}, {K::FocusChange}, {K::Up, SDLK_ESCAPE, 900}},
         {}},
        {"a release with no press seen", {{K::Up, SDLK_ESCAPE, 100}}, {}},
        {"two taps are two backs",
         {{K::Down, SDLK_ESCAPE, 0}, {K::Up, SDLK_ESCAPE, 80}, {K::Down, SDLK_ESCAPE, 150}, {K::Up, SDLK_ESCAPE, 230}},
         {HostKey::Back, HostKey::Back}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new filter for each case, because some cases end with state that must not reach the
        // next one, such as a release that came without the focus.
        HeldKeyFilter filter;
        std::vector<HostKey> acted;
        for (const KeyEvent& e : c.events) {
            switch (e.kind) {
            // The result of pressed() is left aside here; the test of holds below checks it.
            case K::Down: filter.pressed(e.key, meaningOf(e.key), e.at, false); break;
            case K::Repeat: filter.pressed(e.key, meaningOf(e.key), e.at, true); break;
            case K::Up:
            case K::UpWithoutFocus:
                // released() is given no meaning, so the one it returns has to come from the
                // press. That keeps Ctrl+Q a Quit even when Ctrl goes up before Q does.
                if (const auto release = filter.released(e.key, e.kind == K::Up)) acted.push_back(release->meaning);
                break;
            case K::FocusChange: filter.forgetHeldKeys(); break;
            }
        }
        // Compares order and number too, so a key that acts twice fails as surely as one that does
        // not act.
        EXPECT_EQ(acted, c.acted);
    }
}

// What the filter says of each event: "hold" when a press begins a hold,
// "release" or "release after hold" when a release acts.
TEST(HeldKeyFilterTest, AKeyPressedHereAndHeldUntilItRepeatsIsHeldFromItsFirstRepeat) {
    using K = KeyEvent;
    // said holds one text for each event that had an effect; events the filter swallows leave no
    // entry, which is why five events can expect an empty list.
    struct HoldCase {
        const char* name;
        std::vector<KeyEvent> events;
        std::vector<std::string> said;
    };
    const std::vector<HoldCase> cases = {
        {"a tap of Space is no hold", {{K::Down, SDLK_SPACE, 100}, {K::Up, SDLK_SPACE, 180}}, {"release"}},
        {"Space held here: the first repeat begins the hold, the next ones nothing",
         {{K::Down, SDLK_SPACE, 0}, {K::Repeat, SDLK_SPACE, 500}, {K::Repeat, SDLK_SPACE, 533}, {K::Up, SDLK_SPACE, 900}},
         {"hold", "release after hold"}},
        {"Space held in another program, then the focus",
         {{K::FocusChange}, {K::Down, SDLK_SPACE, 600}, {K::Repeat, SDLK_SPACE, 633}, {K::Repeat, SDLK_SPACE, 666},
          {K::Up, SDLK_SPACE, 900}},
         {}},
        {"Space held, the focus went and came back while it repeats",
         {{K::Down, SDLK_SPACE, 0}, {K::Repeat, SDLK_SPACE, 500}, {K::FocusChange}, {K::Repeat, SDLK_SPACE, 533},
          {K::Up, SDLK_SPACE, 900}},
         {"hold"}},
        {"a key that means nothing is held to no end",
         {{K::Down, SDLK_a, 0}, {K::Repeat, SDLK_a, 500}, {K::Up, SDLK_a, 900}},
         {}},
    };
    for (const HoldCase& c : cases) {
        SCOPED_TRACE(c.name);
        HeldKeyFilter filter;
        std::vector<std::string> said;
        for (const KeyEvent& e : c.events) {
            switch (e.kind) {
            case K::Down:
            case K::Repeat:
                // A hold is reported once. For Space down at 0 with repeats at 500 and 533, the
                // press gives nothing, the repeat at 500 gives "hold" and the one at 533 nothing
                // again.
                if (filter.pressed(e.key, meaningOf(e.key), e.at, e.kind == K::Repeat)) said.push_back("hold");
                break;
            case K::Up:
            case K::UpWithoutFocus:
                if (const auto release = filter.released(e.key, e.kind == K::Up)) {
                    // afterHold lets a caller tell the end of a hold from a tap, since both arrive
                    // as a release that acts.
                    said.push_back(release->afterHold ? "release after hold" : "release");
                }
                break;
            // Forgetting also ends a hold that was already reported: after "hold" at 500 and a
            // focus change, neither the repeat at 533 nor the release at 900 says anything. A
            // caller therefore can't count on a release to follow each hold.
            case K::FocusChange: filter.forgetHeldKeys(); break;
            }
        }
        EXPECT_EQ(said, c.said);
    }
}

} // namespace
