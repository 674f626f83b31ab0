#pragma once
// Which key presses the window acts on. A key held down in another program
// reaches the window once it gets the focus as the keyboard's repeats, the
// first of them looking like a fresh press; so a key acts when it is
// released, and only if its press came while the window had the focus and
// was not itself such a repeat (a second press follows it sooner than any
// keyboard starts repeating) and the release too came while it had the focus.
// A key pressed here and held until the keyboard repeats it is held from its
// first repeat on (Space held on the cat taps it again and again); its
// release then says so.

#include "host/HostKeys.h"

#include <SDL_keycode.h>
#include <SDL_stdinc.h>

#include <map>
#include <optional>

namespace host {

class HeldKeyFilter {
public:
    // Keyboards wait longer than this before they repeat a held key
    // (commonly 250-660 ms) and repeat faster than this once they do
    // (commonly 25-40 a second).
    static constexpr Uint32 kRepeatDelayMs = 200;

    // A press of `key` at `timestamp` (ms) meaning `meaning` (its modifiers
    // as they were then); `repeat` as SDL reports the keyboard's repeats.
    // What the key means when this is the first repeat of a key pressed
    // here: the player holds it down from now on.
    std::optional<HostKey> pressed(SDL_Keycode key, std::optional<HostKey> meaning, Uint32 timestamp, bool repeat);
    // The release of `key`: what it means, when it acts.
    struct Release {
        HostKey meaning;
        bool afterHold = false;  // its hold began (pressed said so)
    };
    std::optional<Release> released(SDL_Keycode key, bool windowHasFocus);
    // The focus came or went: what is held now was pressed elsewhere.
    void forgetHeldKeys() { held_.clear(); }

private:
    struct Held {
        std::optional<HostKey> meaning;
        Uint32 pressedAt = 0;
        bool ownPress = true;
        bool holding = false;
    };
    std::map<SDL_Keycode, Held> held_;
};

} // namespace host
