#include "host/HostKeys.h"

#include <array>
#include <utility>

namespace host {

std::optional<HostKey> hostKeyFor(SDL_Keycode key, Uint16 modifiers) {
    const bool ctrl = (modifiers & KMOD_CTRL) != 0;
    const bool shift = (modifiers & KMOD_SHIFT) != 0;
    const bool others = (modifiers & (KMOD_ALT | KMOD_GUI)) != 0;
    if (others) return std::nullopt;
    // Shift only turns Tab around.
    if (key == SDLK_TAB && !ctrl) return shift ? HostKey::ShiftTab : HostKey::Tab;
    if (shift) return std::nullopt;
    if (key == SDLK_ESCAPE && !ctrl) return HostKey::Back;
    if (key == SDLK_AC_BACK) return HostKey::Back;
    if (key == SDLK_q && ctrl) return HostKey::Quit;
    if (ctrl) return std::nullopt;
    switch (key) {
    case SDLK_F11: return HostKey::FullScreen;
    case SDLK_LEFT: return HostKey::Left;
    case SDLK_RIGHT: return HostKey::Right;
    case SDLK_UP: return HostKey::Up;
    case SDLK_DOWN: return HostKey::Down;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return HostKey::Enter;
    case SDLK_SPACE: return HostKey::Space;
    case SDLK_1: return HostKey::Number1;
    case SDLK_2: return HostKey::Number2;
    case SDLK_3: return HostKey::Number3;
    case SDLK_4: return HostKey::Number4;
    case SDLK_s: return HostKey::Sweep;
    default: return std::nullopt;
    }
}

std::optional<HostKey> hostKeyNamed(const std::string& name) {
    static constexpr std::array<std::pair<const char*, HostKey>, 16> kNames = {{
        {"escape", HostKey::Back},
        {"ctrl+q", HostKey::Quit},
        {"f11", HostKey::FullScreen},
        {"left", HostKey::Left},
        {"right", HostKey::Right},
        {"up", HostKey::Up},
        {"down", HostKey::Down},
        {"tab", HostKey::Tab},
        {"shift+tab", HostKey::ShiftTab},
        {"enter", HostKey::Enter},
        {"space", HostKey::Space},
        {"1", HostKey::Number1},
        {"2", HostKey::Number2},
        {"3", HostKey::Number3},
        {"4", HostKey::Number4},
        {"s", HostKey::Sweep},
    }};
    for (const auto& [named, key] : kNames) {
        if (name == named) return key;
    }
    return std::nullopt;
}

} // namespace host
