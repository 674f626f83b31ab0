#include "host/HeldKeyFilter.h"

namespace host {

std::optional<HostKey> HeldKeyFilter::pressed(SDL_Keycode key, std::optional<HostKey> meaning, Uint32 timestamp,
                                              bool repeat) {
    if (!repeat) {
        held_[key] = {meaning, timestamp, true, false};
        return std::nullopt;
    }
    const auto found = held_.find(key);
    if (found == held_.end()) return std::nullopt;
    Held& held = found->second;
    // Repeating that soon, the "press" was the keyboard repeating a key
    // held down before the window had the focus.
    if (timestamp - held.pressedAt < kRepeatDelayMs) held.ownPress = false;
    if (!held.ownPress || held.holding) return std::nullopt;
    held.holding = true;
    return held.meaning;
}

std::optional<HeldKeyFilter::Release> HeldKeyFilter::released(SDL_Keycode key, bool windowHasFocus) {
    const auto found = held_.find(key);
    if (found == held_.end()) return std::nullopt;
    const Held held = found->second;
    held_.erase(found);
    if (!held.ownPress || !windowHasFocus || !held.meaning) return std::nullopt;
    return Release{*held.meaning, held.holding};
}

} // namespace host
