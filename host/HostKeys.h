#pragma once
// The keys of the desktop game, with the names headless scripts use for
// them: Escape is the back button, Ctrl+Q closes the game like the window's
// close button, F11 toggles full screen; Tab and Shift+Tab move the keyboard
// focus through the buttons on screen, the arrows move it to the nearest
// button their way (or move the list or pages they are in), Enter (either
// one) and Space press the focused button. With no button focused on the
// home screen Space and Enter tap the cat, S sweeps the floor, and the
// number keys 1 to 4 choose the tabs; a game pad's shoulder buttons choose
// the tab before or after (GamepadKeys.h).

#include <SDL_keycode.h>

#include <optional>
#include <string>

namespace host {

enum class HostKey {
    Back, Quit, FullScreen, Left, Right, Up, Down, Tab, ShiftTab, Enter, Space,
    Number1, Number2, Number3, Number4, Sweep, PreviousTab, NextTab,
};

// The key a key press means, if any (`modifiers` as SDL reports them).
std::optional<HostKey> hostKeyFor(SDL_Keycode key, Uint16 modifiers);
// "escape", "ctrl+q", "f11", "left", "right", "up", "down", "tab",
// "shift+tab", "enter", "space", "1" to "4", "s" (the pad's previous and
// next tab have no name).
std::optional<HostKey> hostKeyNamed(const std::string& name);

} // namespace host
