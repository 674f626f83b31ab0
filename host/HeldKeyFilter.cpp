#include "host/HeldKeyFilter.h"

namespace host {

void HeldKeyFilter::pressed(SDL_Keycode key, std::optional<HostKey> meaning, Uint32 timestamp, bool repeat) {
    if (!repeat) {
        held_[key] = {meaning, timestamp, true};
        return;
    }
    const auto found = held_.find(key);
    // Repeating that soon, the "press" was the keyboard repeating a key
    // held down before the window had the focus.
    if (found != held_.end() && timestamp - found->second.pressedAt < kRepeatDelayMs) found->second.ownPress = false;
}

std::optional<HostKey> HeldKeyFilter::released(SDL_Keycode key, bool windowHasFocus) {
    const auto found = held_.find(key);
    if (found == held_.end()) return std::nullopt;
    const Held held = found->second;
    held_.erase(found);
    if (!held.ownPress || !windowHasFocus) return std::nullopt;
    return held.meaning;
}

} // namespace host
