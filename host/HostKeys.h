#pragma once
// The keys of the desktop game, with the names headless scripts use for
// them: Escape is the back button, Ctrl+Q closes the game like the window's
// close button, F11 toggles full screen, the left and right arrows move the
// sideways view on screen (pages, the rearranging board's list).

#include <SDL_keycode.h>

#include <optional>
#include <string>

namespace host {

enum class HostKey { Back, Quit, FullScreen, Left, Right };

// The key a key press means, if any (`modifiers` as SDL reports them).
std::optional<HostKey> hostKeyFor(SDL_Keycode key, Uint16 modifiers);
// "escape", "ctrl+q", "f11", "left", "right".
std::optional<HostKey> hostKeyNamed(const std::string& name);

} // namespace host
