/*
 * Checks the two ways to a HostKey: from an SDL key with its modifiers, and from the name a script
 * uses. Both are tables of inputs with the expected key, where nullopt stands for input that means
 * nothing. The two accept different sets, so a key added to one needs its own row in the other
 * test.
 */
#include "host/HostKeys.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using host::HostKey;

// A modifier normally cancels a key: Shift+Escape and Ctrl+S mean nothing. The exceptions are Q,
// which needs Ctrl, and Tab, which Shift turns into ShiftTab. Left and right modifier keys count
// alike, as the rows with KMOD_RCTRL and KMOD_RSHIFT show.
TEST(HostKeysTest, EachKeyOfTheGameMeansOneThingAndModifiersChangeOrCancelIt) {
    struct Case {
        const char* what;
        SDL_Keycode key;
        Uint16 modifiers;
        std::optional<HostKey> meaning;
    };
    // Num Lock arrives in the same modifier bits as Shift or Ctrl, so a plain test for "no
    // modifiers" would make Space dead while it is on. The digits stop at 4, and the row for 5
    // guards that end.
    const Case cases[] = {
        {"Escape", SDLK_ESCAPE, KMOD_NONE, HostKey::Back},
        {"Shift+Escape", SDLK_ESCAPE, KMOD_LSHIFT, std::nullopt},
        {"Ctrl+Q", SDLK_q, KMOD_RCTRL, HostKey::Quit},
        {"Q", SDLK_q, KMOD_NONE, std::nullopt},
        {"F11", SDLK_F11, KMOD_NONE, HostKey::FullScreen},
        {"Ctrl+F11", SDLK_F11, KMOD_LCTRL, std::nullopt},
        {"Tab", SDLK_TAB, KMOD_NONE, HostKey::Tab},
        {"Shift+Tab", SDLK_TAB, KMOD_LSHIFT, HostKey::ShiftTab},
        {"Right Shift+Tab", SDLK_TAB, KMOD_RSHIFT, HostKey::ShiftTab},
        {"Ctrl+Tab", SDLK_TAB, KMOD_LCTRL, std::nullopt},
        {"Alt+Tab (the desktop's)", SDLK_TAB, KMOD_LALT, std::nullopt},
        {"Left", SDLK_LEFT, KMOD_NONE, HostKey::Left},
        {"Right", SDLK_RIGHT, KMOD_NONE, HostKey::Right},
        {"Up", SDLK_UP, KMOD_NONE, HostKey::Up},
        {"Down", SDLK_DOWN, KMOD_NONE, HostKey::Down},
        {"Shift+Down", SDLK_DOWN, KMOD_LSHIFT, std::nullopt},
        {"Enter", SDLK_RETURN, KMOD_NONE, HostKey::Enter},
        {"the keypad's Enter", SDLK_KP_ENTER, KMOD_NONE, HostKey::Enter},
        {"Alt+Enter", SDLK_RETURN, KMOD_LALT, std::nullopt},
        {"Space", SDLK_SPACE, KMOD_NONE, HostKey::Space},
        {"Ctrl+Space", SDLK_SPACE, KMOD_LCTRL, std::nullopt},
        {"Num Lock does not matter", SDLK_SPACE, KMOD_NUM, HostKey::Space},
        {"1", SDLK_1, KMOD_NONE, HostKey::Number1},
        {"4", SDLK_4, KMOD_NONE, HostKey::Number4},
        {"5", SDLK_5, KMOD_NONE, std::nullopt},
        {"Shift+1 (!)", SDLK_1, KMOD_LSHIFT, std::nullopt},
        {"S", SDLK_s, KMOD_NONE, HostKey::Sweep},
        {"Ctrl+S", SDLK_s, KMOD_LCTRL, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(host::hostKeyFor(c.key, c.modifiers), c.meaning) << c.what;
    }
}

// Names match exactly and in lower case, so "Tab" and "S" are refused.
TEST(HostKeysTest, ScriptsNameEveryKey) {
    struct Case {
        const char* name;
        std::optional<HostKey> key;
    };
    // "ctrl+q" and "shift+tab" are whole names, not a modifier joined to a key: "shift+space" has
    // no meaning. "return" is no second name for "enter", although the key SDLK_RETURN does mean
    // Enter.
    const Case cases[] = {
        {"escape", HostKey::Back}, {"ctrl+q", HostKey::Quit},        {"f11", HostKey::FullScreen},
        {"left", HostKey::Left},   {"right", HostKey::Right},        {"up", HostKey::Up},
        {"down", HostKey::Down},   {"tab", HostKey::Tab},            {"shift+tab", HostKey::ShiftTab},
        {"enter", HostKey::Enter}, {"space", HostKey::Space},        {"return", std::nullopt},
        {"1", HostKey::Number1},   {"2", HostKey::Number2},          {"3", HostKey::Number3},
        {"4", HostKey::Number4},   {"s", HostKey::Sweep},            {"5", std::nullopt},
        {"S", std::nullopt},
        {"Tab", std::nullopt},     {"shift+space", std::nullopt},    {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(host::hostKeyNamed(c.name), c.key) << c.name;
}

} // namespace
