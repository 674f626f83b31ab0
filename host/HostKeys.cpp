#include "host/HostKeys.h"

namespace host {

std::optional<HostKey> hostKeyFor(SDL_Keycode key, Uint16 modifiers) {
    const bool ctrl = (modifiers & KMOD_CTRL) != 0;
    const bool others = (modifiers & (KMOD_SHIFT | KMOD_ALT | KMOD_GUI)) != 0;
    if (others) return std::nullopt;
    if (key == SDLK_ESCAPE && !ctrl) return HostKey::Back;
    if (key == SDLK_AC_BACK) return HostKey::Back;
    if (key == SDLK_q && ctrl) return HostKey::Quit;
    if (key == SDLK_F11 && !ctrl) return HostKey::FullScreen;
    if (key == SDLK_LEFT && !ctrl) return HostKey::Left;
    if (key == SDLK_RIGHT && !ctrl) return HostKey::Right;
    return std::nullopt;
}

std::optional<HostKey> hostKeyNamed(const std::string& name) {
    if (name == "escape") return HostKey::Back;
    if (name == "ctrl+q") return HostKey::Quit;
    if (name == "f11") return HostKey::FullScreen;
    if (name == "left") return HostKey::Left;
    if (name == "right") return HostKey::Right;
    return std::nullopt;
}

} // namespace host
