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

struct KeyEvent {
    enum Kind { Down, Repeat, Up, UpWithoutFocus, FocusChange } kind;
    SDL_Keycode key = SDLK_UNKNOWN;
    Uint32 at = 0; // ms
};

struct Case {
    const char* name;
    std::vector<KeyEvent> events;
    std::vector<HostKey> acted;
};

std::optional<HostKey> meaningOf(SDL_Keycode key) {
    if (key == SDLK_ESCAPE) return HostKey::Back;
    if (key == SDLK_q) return HostKey::Quit; // as with Ctrl held
    return std::nullopt;
}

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
        HeldKeyFilter filter;
        std::vector<HostKey> acted;
        for (const KeyEvent& e : c.events) {
            switch (e.kind) {
            case K::Down: filter.pressed(e.key, meaningOf(e.key), e.at, false); break;
            case K::Repeat: filter.pressed(e.key, meaningOf(e.key), e.at, true); break;
            case K::Up:
            case K::UpWithoutFocus:
                if (const auto key = filter.released(e.key, e.kind == K::Up)) acted.push_back(*key);
                break;
            case K::FocusChange: filter.forgetHeldKeys(); break;
            }
        }
        EXPECT_EQ(acted, c.acted);
    }
}

} // namespace
